/*
 * Builds one pond: souls on drifting lily pads, and fountains that stand in the way. A soul is one
 * body with two parts: CharacterBehaviour holds the parts the rules work with, and Hopeful adds
 * the show, fed by contacts with the guide dots and by the controller's ThrowDecided event.
 * BuildLevel puts it all below the node it is given, and the souls it adds are what the manager
 * counts as the target.
 */
#include "engine/core/random.h"
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/art/characters/attributes.h"
#include "game/art/characters/figure.h"
#include "game/art/characters/vanish.h"
#include "game/art/effects/effects.h"
#include "game/art/effects/pictures.h"
#include "game/minigames/throw_halo/rules/character.h"
#include "game/minigames/throw_halo/rules/drift.h"
#include "game/minigames/throw_halo/rules/parabola_controller.h"
#include "game/minigames/throw_halo/scene/pieces.h"
#include "game/minigames/throw_halo/scene/pond_meshes.h"

namespace game::throw_halo {

using namespace engine;
using art::Effect;
using art::Expression;
using art::Move;

namespace {

constexpr float kSoulScale = 1.08f;
constexpr float kSoulRadius = 0.52f;
constexpr float kHornScale = 0.7f;
/// Even the nearest soul on the water stands well back from the camera, where the lighter build of a head reads the
/// same; the thrower, nearer still, keeps the full one.
constexpr float kCoarserHeadBelow = 0.13f;
constexpr float kPadRadius = 1;
constexpr float kPadHeight = 0.05f;

constexpr Spread kSecondsBetweenWaves{2.5f, 7};
/// A little more than a physics step, so that a dot that stays is never thought to have left.
constexpr float kHopeSeconds = 0.12f;
constexpr Color kHopefulGlow = Rgb(0xFFF6B0, 0.1f);
constexpr float kHornsShrinkSeconds = 0.25f;

/// A soul's part in the show: it waves for a halo, brightens while it is aimed at, and winces at a miss.
class Hopeful : public Component, public IContactHandler {
public:
    // The figure's mood at this moment is kept as the calm one, so set it before adding this
    // component.
    Hopeful(CharacterBehaviour& soul, art::Figure& figure, const ThrowHaloController& controller)
        : _soul(soul), _figure(figure), _controller(controller), _calm(figure.Mood)
    {
    }

    // Each contact refills the time and OnUpdate runs it down, so the glow ends by itself soon
    // after the dots move away, without an exit event.
    void OnTriggerStay(Collider& /*guideDot*/) override { _hopeLeft = kHopeSeconds; }

    void OnThrowDecided(bool isHit)
    {
        // Tested first, so that a blessed soul loses its horns and never cries, even when the last
        // halo is spent.
        if (_soul->IsRising()) {
            Tween::Scale(*_soul->Horn1, Vec3(0), kHornsShrinkSeconds).Eased(Ease::InBack);
            // Comes before the test for a miss: a hit with the last halo still makes the souls
            // left behind cry. The controller has already counted the throw when this is raised.
            Tween::Scale(*_soul->Horn2, Vec3(0), kHornsShrinkSeconds).Eased(Ease::InBack);
        } else if (!_controller->HasHalosLeft()) {
            _figure->Play(Move::Cry);
        } else if (!isHit) {
            _figure->Play(Move::Refuse);
        }
    }

private:
    void OnUpdate() override
    {
        _hopeLeft -= Time::Delta();
        _untilWave -= Time::Delta();
        const bool isAimedAt = _hopeLeft > 0 && !_soul->IsRising();
        // The exchange stores the new state and compares it with the old, so mood and flash are
        // set on a change and not on each frame.
        if (isAimedAt != std::exchange(_isAimedAt, isAimedAt)) {
            _figure->Mood = isAimedAt ? Expression::Laughing : _calm;
            _figure->SetFlash(isAimedAt ? kHopefulGlow : kTransparent);
        }
        // Waits for the idle state, so a wave does not cut off another move. The timer may run far
        // below zero meanwhile, and the wave then comes as soon as the soul is idle.
        if ((isAimedAt || _untilWave < 0) && _soul->Animator->StateName() == "Idle" && !_soul->IsRising()) {
            _soul->Greet();
            _untilWave = DecorRandom().Range(kSecondsBetweenWaves.Min, kSecondsBetweenWaves.Max);
        }
    }

    Ref<CharacterBehaviour> _soul;
    Ref<art::Figure> _figure;
    Ref<const ThrowHaloController> _controller;
    Expression _calm;
    // The first wait is drawn between 0 and 2.5 seconds for each soul, so that a pond does not
    // wave in unison.
    float _untilWave = DecorRandom().Range(0.0f, kSecondsBetweenWaves.Min);
    float _hopeLeft = 0;
    bool _isAimedAt = false;
};

/// An inactive node whose effects play when it is activated.
Node& AddDormant(Node& parent, Vec3 position, std::initializer_list<Effect> effects)
{
    // Made inactive before the effects are added, so they do not play while the level is being
    // built.
    Node& node = parent.AddChild("Effects", {.Position = position}).SetActive(false);
    for (const Effect effect : effects) {
        art::AddEffect(node, effect).PlaysOnEnable = true;
    }
    return node;
}

// Gives the soul both its looks at once: horns that show from the start, and wings and a halo at
// scale zero that stay unseen until they are scaled up.
void AddBlessing(CharacterBehaviour& soul, const art::Figure& figure)
{
    const art::Wings& wings = art::AddWings(*figure.Back, art::WingStyle::Feathered);
    // The two wings get opposite angles, so they spread as mirror images.
    soul.Wing1 = art::Rehinge(*wings.Right, CharacterBehaviour::kWingSpread);
    soul.Wing2 = art::Rehinge(*wings.Left, -CharacterBehaviour::kWingSpread);
    soul.WingsParent = wings.Node().SetLocalScale(0);
    soul.Halo = art::AddHalo(*figure.HeadTop).SetLocalScale(0);

    // Small beside the head, and gone once the soul is blessed: the crowd's build of them reads the same.
    const art::Horns horns = art::AddHorns(*figure.HeadTop, art::Detail::Crowd);
    soul.Horn1 = horns.Left.SetLocalScale(kHornScale);
    soul.Horn2 = horns.Right.SetLocalScale(kHornScale);

    // This one sits at the top of the figure and the holy one at its feet.
    soul.FeedbackParticle = AddDormant(soul.Node(), kUp * art::kFigureHeight, {Effect::Sparkles, Effect::Hearts});
    soul.HolyParticle = AddDormant(soul.Node(), Vec3(0), {Effect::HolyBeam, Effect::SparkleTrail});
}

void AddSoul(Node& level, const SoulLayout& layout, ThrowHaloController& controller)
{
    // The mooring holds the place from the layout, whose y is the world's z. Drift sits on the
    // raft below it, and the pad and the figure hang from the raft, so they move together.
    Node& raft = level.AddChild("Mooring", {.Position = {layout.Place.x, kPadHeight, layout.Place.y}}).AddChild("Raft");
    raft.Add<Drift>(layout.Drift);
    AddModel(raft, "LilyPad", LilyPadMesh(),
             {.Euler = {0, layout.Place.x > 0 ? 125 : -125, 0}, .Scale = Vec3(kPadRadius)}, {.CastsShadow = false});

    art::Figure& figure =
        art::AddFigure(raft, art::SoulLook(layout.Look), {.Euler = art::kFacingCamera, .Scale = Vec3(kSoulScale)});
    figure.On("Greet", Move::Greet).On("Heaven", Move::Rise).CoarserHeadBelow(kCoarserHeadBelow);
    Node& body = figure.Node();
    body.Add<RigidBody>().IsKinematic = true;
    // Centred at half the figure's height, because the figure's origin is at its feet.
    body.Add<CapsuleCollider>(kSoulRadius, art::kFigureHeight, kUp * art::kFigureHeight / 2.0f);

    auto& soul = body.Add<CharacterBehaviour>();
    soul.Animator = figure.Animator;
    // The blessed fly off to heaven, which lies behind the coin counter.
    body.Add<art::VanishBeforeBand>();
    AddBlessing(soul, figure);
    body.SetLayer(kCharacterLayer);
    // All souls hear of each throw, so Hopeful looks at its own soul to tell who was hit.
    controller.ThrowDecided.Add(&body.Add<Hopeful>(soul, figure, controller), &Hopeful::OnThrowDecided);
}

void AddFountain(Node& level, Vec2 place)
{
    Node& fountain = AddModel(level, "Fountain", FountainMesh(), {.Position = {place.x, 0, place.y}});
    // Makes the fountain an obstacle: it has no CharacterBehaviour, so a halo that touches it has
    // missed. The capsule is half a unit taller than the fountain and centred on its middle.
    fountain.Add<CapsuleCollider>(0.5f, kFountainHeight + 0.5f, kUp * kFountainHeight / 2.0f);

    auto& spray = fountain.AddChild("Spray", {.Position = kUp * kFountainHeight}).Add<ParticleSystem>();
    spray.PlaysOnEnable = true;
    // At 70 drops a second that live 0.75 to 0.95 seconds, about 53 to 67 are in the air at once.
    // The fastest rises about 3.2 * 3.2 / 18 = 0.57 units and is back at the nozzle after some
    // 0.71 seconds, so drops live just long enough to fall past it.
    spray.Style = {.Loops = true,
                   .Prewarms = true,
                   .PerSecond = 70,
                   .ConeDegrees = 17,
                   .Speed = {2.6f, 3.2f},
                   .Lifetime = {0.75f, 0.95f},
                   .Acceleration = {0, -9, 0},
                   .Size = {0.1f, 0.2f},
                   .ColorA = Rgb(0xA8ECFF),
                   .Picture = art::pictures::Drop()};
}

}  // namespace

// Returns the root it was given, as the level template expects.
Node& BuildLevel(Node& root, const PondLayout& layout, ThrowHaloController& controller)
{
    for (const SoulLayout& soul : layout.Souls) {
        AddSoul(root, soul, controller);
    }
    for (const Vec2& place : layout.Fountains) {
        AddFountain(root, place);
    }
    return root;
}

}  // namespace game::throw_halo
