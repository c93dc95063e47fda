/*
 * Builds the flier: a node with the behaviour, body and hit trigger, and below it the acted figure
 * and the stack of seats. Acting reads the behaviour's speed, load and place frame by frame and
 * turns them into poses, so the rules need not know about the looks; only the landing reaches it
 * as an event. The seats are made in full at the start with their souls hidden, and taking or
 * losing a soul only shows or hides one.
 */
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/art/characters/figure.h"
#include "game/art/characters/vanish.h"
#include "game/art/effects/effects.h"
#include "game/art/effects/glow.h"
#include "game/art/effects/pictures.h"
#include "game/art/scenery/sky.h"
#include "game/minigames/shared/effect_on_enable.h"
#include "game/minigames/shared/runner.h"
#include "game/minigames/soul_transporter/rules/triggers.h"
#include "game/minigames/soul_transporter/scene/pieces.h"

namespace game::soul_transporter {
namespace {

using namespace engine;
using art::Move;

constexpr float kSteeringGain = 0.3f;
constexpr float kBodyRadius = 0.5f;
constexpr int kSeats = 8;
/// Souls sit on its back two abreast, each pair above the last.
constexpr float kSeatScale = 0.3f;
constexpr Vec3 kFirstSeat{0.2f, 0.45f, -0.45f};
constexpr float kSeatRise = 0.42f;
constexpr float kSeatBobSeconds = 1.3f;
/// The height a soul rises at the end, and how long it takes.
constexpr float kRiseHeight = 14;
constexpr float kRiseSeconds = 2;
constexpr float kTurnSeconds = 0.4f;
constexpr float kLeanPerUnit = 30;
constexpr float kMostLean = 28;
/// How the flier swells for a moment as a soul climbs on.
constexpr float kGulp = 1.14f;
constexpr float kGulpSeconds = 0.12f;

/// Acts the flight out: faces the camera while it waits, turns to fly, banks into every swerve, and turns back to cheer
/// at the landing.
class Acting : public Component {
public:
    Ref<CharacterBehaviour> Flier;
    Ref<art::Figure> Figure;
    Ref<ParticleSystem> Trail;
    Ref<engine::Node> Shadow;

    void Land()
    {
        // Called through the controller's Finished event. From here on _hasLanded holds the bank
        // at 0, so the figure stands upright while it cheers.
        Trail->Stop();
        Tween::RotateLocal(Node(), art::kFacingCamera, kTurnSeconds).Eased(Ease::OutBack);
        _hasLanded = true;
    }

private:
    void OnLateUpdate() override
    {
        // The take-off happens once: _isFlying is not cleared again, so a later change of speed
        // cannot replay it.
        if (!_isFlying && Flier->Speed() > 0) {
            _isFlying = true;
            // "Idle" now means flying; until here it was the hover set in AddFigure.
            Figure->On("Idle", Move::Fly);
            Figure->Play(Move::Fly);
            Trail->Play();
            Tween::RotateLocal(Node(), Vec3(0), kTurnSeconds).Eased(Ease::OutBack);
        }
        const int carried = Flier->StackBehaviour->Carried();
        // The exchange stores the new count and gives back the old one. Going from 2 souls to 3
        // starts the swell, while dropping from 3 to 2 only updates the count.
        if (carried > std::exchange(_carried, carried)) {
            engine::Node& figure = Figure->Node();
            // A second soul may climb on during the swell. Starting over from a scale of 1 keeps
            // the swells from adding up and leaving the figure too big.
            Tween::CancelAll(figure);
            figure.SetLocalScale(Vec3(1));
            Tween::Scale(figure, Vec3(kGulp), kGulpSeconds).Eased(Ease::OutQuad).PingPong(1);
        }
        const float x = Flier->Node().Position().x;
        // A point that lags behind the flier's x; the gap between them grows with the speed of the
        // swerve and closes when it ends. A gap of 0.5 gives a bank of 15 degrees, and a gap of 1
        // would give 30 but is held at 28.
        _trailingX = SmoothDamp(_trailingX, x, _velocity, 0.14f, Time::Delta());
        const float bank =
            _isFlying && !_hasLanded ? glm::clamp((x - _trailingX) * kLeanPerUnit, -kMostLean, kMostLean) : 0;
        Figure->Node().SetLocalEuler({0, 0, -bank});
        const Vec3 position = Flier->Node().Position();
        // Follows the flier over the lava at a fixed height, just above the surface so that the
        // two do not flicker through each other.
        Shadow->SetPosition({position.x, art::kLavaLevel + 0.05f, position.z});
    }

    bool _isFlying = false;
    bool _hasLanded = false;
    int _carried = 0;
    float _trailingX = 0;
    float _velocity = 0;
};

ParticleSystem& AddTrail(Node& parent)
{
    ParticleSystem& trail =
        art::AddEffect(parent, art::Effect::SparkleTrail, {0, -0.2f, -0.6f}, {.Scale = 0.8f, .Tint = kSoulLight});
    // Stays quiet until Acting plays it at take-off.
    trail.Stop();
    return trail;
}

Node& AddShadow(Node& parent)
{
    auto& shadow = parent.AddChild("Shadow", {.Euler = {90, 0, 0}}).Add<SpriteRenderer>();
    shadow.Picture = art::pictures::Glow();
    shadow.Size = {2.2f, 1.7f};
    shadow.Tint = art::colors::kLavaCrust.WithAlpha(0.6f);
    return shadow.Node();
}

/// A seat with its soul, hidden, bobbing in its own time, and a clip that sends it up into the light.
ObjectInStack& AddSeat(Node& stack, int index, StackBehaviour& behaviour)
{
    // Even seats go left and odd ones right, and each pair is 0.42 higher. Seat 5 is at x = 0.2
    // and two steps up, at y = 0.45 + 0.84 = 1.29.
    const float side = index % 2 == 0 ? -1.0f : 1.0f;
    const Vec3 place = kFirstSeat * Vec3(side, 1, 1) + kUp * kSeatRise * static_cast<float>(index / 2);
    Node& seat = stack.AddChild("Seat");
    Node& model = seat.AddChild("Soul", {.Position = place, .Euler = art::kFacingCamera - Vec3(0, side * 25, 0)});
    art::Figure& soul = AddGlowingSoul(model, index * 3 + 1, {.Scale = Vec3(kSeatScale)});
    soul.On("Idle", Move::Cheer);
    model.Add<art::VanishBeforeBand>().Height = art::kFigureHeight * kSeatScale;
    // Only the model is hidden. The seat above it stays active, since it carries the animator and
    // the slot that shows the model again.
    model.SetActive(false);

    Clip bob(kSeatBobSeconds);
    // Bobs the figure inside the model, because Collected and Removed set and tween the model's
    // own pose. The rise below does move the model, taking the whole soul up.
    bob.Offset(soul.Node(), {{0, {}}, {kSeatBobSeconds / 2, {0, 0.08f, 0}}, {kSeatBobSeconds, {}}});
    Clip rise(kRiseSeconds);
    rise.Offset(model, {{0, {}}, {kRiseSeconds, kUp * kRiseHeight, Ease::InOutBack}}).Event(0, [&model, &stack] {
        art::PlayEffect(stack, art::Effect::Sparkles, model.Position(), {.Scale = 0.8f, .Tint = kSoulLight});
    });

    auto& slot = seat.Add<ObjectInStack>();
    slot.Model = model;
    slot.Animator = seat.Add<Animator>().AddState("Idle", bob.Loop()).AddTriggeredState("Finish", rise);
    // Added in the same order as the seats in AddStack; StackBehaviour::Remove uses one index for
    // both lists.
    behaviour.DestroyParticles.emplace_back(
        AddEffectOnEnable(stack, art::Effect::Puff, place, {.Scale = 0.7f, .Tint = kSoulLight}));
    return slot;
}

StackBehaviour& AddStack(Node& back, SoulTransporterController& controller)
{
    auto& stack = back.AddChild("Stack").Add<StackBehaviour>();
    stack.Controller = controller;
    for (int i = 0; i < kSeats; ++i) {
        stack.Stacks.emplace_back(AddSeat(stack.Node(), i, stack));
    }
    return stack;
}

void AddFigure(Node& flier, CharacterBehaviour& behaviour, SoulTransporterController& controller)
{
    auto& acting = flier.AddChild("Acting", {.Euler = art::kFacingCamera}).Add<Acting>();
    art::Look look = art::ImpLook();
    look.Wings = art::WingStyle::Bat;
    look.Mood = art::Expression::Sly;
    // Lowered by half its height, so that the figure's middle and not its feet is at the flier's
    // node, where the collider is centred.
    art::Figure& figure = art::AddFigure(acting.Node(), look, {.Position = -kUp * art::kFigureHeight / 2.0f});
    figure.On("Idle", Move::Hover).On("Fail", Move::Flinch).On("Finish", Move::Cheer);
    behaviour.CharacterAnimator = figure.Animator;
    behaviour.WingAnimator = figure.Node().FindInChildren<art::Wings>(Search::IncludeInactive);

    acting.Flier = behaviour;
    acting.Figure = figure;
    acting.Trail = AddTrail(acting.Node());
    // Hung beside the flier and not under it, so it takes on none of the flier's turning.
    acting.Shadow = AddShadow(*flier.Parent());
    controller.Finished.Add(&acting, &Acting::Land);
    // The stack belongs to the flier and not to Acting, so the souls neither turn round nor bank
    // with the figure.
    behaviour.StackBehaviour = AddStack(flier, controller);
}

}  // namespace

CharacterBehaviour& AddFerryman(Node& parent, SoulTransporterController& controller)
{
    Node& flier = parent.AddChild("Ferryman", {.Position = kUp * kFlightHeight});
    auto& behaviour = flier.Add<CharacterBehaviour>();
    behaviour.DirectionSpeed = kSteeringGain;
    // The band is the same width on both sides of the middle, which is x = 0.
    behaviour.XClampBorderMin = -kBandHalfWidth;
    behaviour.XClampBorderMax = kBandHalfWidth;
    behaviour.XMiddlePoint = 0;
    behaviour.SpeedUpMod = 2;
    behaviour.SpeedUpMaxCount = 8;
    behaviour.MovementSpeedUpValue = 0.8f;
    behaviour.AnimatorSpeedUpValue = 0.2f;

    // A kinematic body is moved by code and not by forces. With the trigger collider it lets the
    // flier report contacts without being pushed off its course.
    AddKinematicBody(flier);
    flier.Add<SphereCollider>(kBodyRadius).IsTrigger = true;
    // Sits on the same node as the collider, whose contacts it receives.
    flier.Add<CharacterHitTrigger>().CharacterBehaviour = behaviour;
    behaviour.HitParticle = AddEffectOnEnable(flier, art::Effect::Hit, {0, 0.3f, -0.4f}, {.Scale = 1.2f});
    AddFigure(flier, behaviour, controller);
    return behaviour;
}

}  // namespace game::soul_transporter
