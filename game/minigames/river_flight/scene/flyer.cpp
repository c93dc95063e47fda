/*
 * Builds the flyer and acts out its flight. The root follows the path; below it steering moves
 * Target, and Model comes after with the trigger sphere, so that hits go by what is seen.
 * Aerobatics sits below Model and in each late update compares the state of the flight with that
 * of the frame before, to turn the figure, lean it and move the shadow. A crash arrives another
 * way: FailAnim triggers the clip "Fail", whose event calls Tumble.
 */
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "game/art/characters/figure.h"
#include "game/art/effects/pictures.h"
#include "game/minigames/river_flight/rules/triggers.h"
#include "game/minigames/river_flight/scene/pieces.h"

namespace game::river_flight {
namespace {

using namespace engine;
using art::Move;

// Lengths here are in units of steering, unless they say otherwise.
constexpr float kFigureScale = 1.75f;
/// Well inside the figure, so that a brush with a wing tip is forgiven.
constexpr float kBodyRadius = 0.75f;
constexpr float kTurnSeconds = 0.4f;
constexpr float kLeanPerUnit = 22;
constexpr float kMostLean = 38;
constexpr float kLeanSeconds = 0.09f;
constexpr float kReboundDistance = 3;
constexpr float kTumbleSeconds = 0.7f;
/// Now and then, on the way, the flyer turns to grin back at the camera behind.
constexpr float kLookBackEvery = 4;
constexpr float kLookBackDegrees = 125;
constexpr float kLookBackTurn = 0.3f;
// Turn, hold and return take 1.2 seconds together, which has to stay below kLookBackEvery, since
// the wait is counted from the start of a look.
constexpr float kLookBackHold = 0.6f;

/// Acts the flight out: turns away to leave, banks into every move, and comes round again to cheer or to fall.
class Aerobatics : public Component {
public:
    Ref<RiverController> Controller;
    Ref<art::Figure> Figure;
    Ref<engine::Node> Shadow;
    Ref<ParticleSystem> Trail;
    art::Effect Splash = art::Effect::Splash;

    void Tumble()
    {
        // The fall is a loop, whose event comes round again.
        if (std::exchange(_hasCrashed, true)) {
            return;
        }
        art::PlayEffect(Controller->Node(), art::Effect::Hit, Node().Position() + kUp * 0.4f, {.Scale = 1.3f});
        // The recoil moves this node, but the fall moves its parent, the CharacterModel, whose
        // position the camera follows. InBack lifts it a little before it drops.
        Tween::MoveLocalZ(Node(), -kReboundDistance, kTumbleSeconds).Eased(Ease::OutQuad);
        Tween::MoveY(*Node().Parent(), kRiverLevel + 0.45f, kTumbleSeconds).Eased(Ease::InBack).OnComplete([this] {
            art::PlayEffect(Controller->Node(), Splash, Node().Position() - kUp * 0.4f, {.Scale = 1.4f});
            Figure->Play(Move::Dizzy);
        });
    }

private:
    void OnLateUpdate() override
    {
        const PlayerCharacter& character = *Controller->PlayerCharacter;
        // The celebration switches on 12 before the finish line, so the flyer turns to cheer while
        // it is still moving.
        const bool isFlying = character.IsMoving() && !Controller->FinishParticle->IsActive();
        // The exchange stores the new state before TurnAbout reads it, and TurnAbout runs just on
        // a change. A flyer that has not set off keeps the pose it was built in.
        if (isFlying != std::exchange(_isFlying, isFlying)) {
            TurnAbout();
        }
        LookBackNowAndThen();

        const Vec3 pull = character.TargetPosWithoutLerp->LocalPosition() - character.CharacterModel->LocalPosition();
        // The model's lag behind its target tells how hard it is steered. Sideways pull yaws and
        // rolls, upward pull pitches. A pull of 2 to the side asks for (0, 35.2, -44), whose
        // length of 56 is cut to 38, giving about (0, 23.7, -29.7). A limit of 0 levels the figure
        // outside the flight.
        const Vec3 lean = ClampLength(Vec3(-pull.y, pull.x * 0.8f, -pull.x) * kLeanPerUnit, isFlying ? kMostLean : 0);
        _lean = SmoothDamp(_lean, lean, _leanVelocity, kLeanSeconds, Time::Delta());
        Node().SetLocalEuler(_lean);

        const Vec3 position = Node().Position();
        Shadow->SetPosition({position.x, kRiverLevel + 0.05f, position.z});
    }

    void LookBackNowAndThen()
    {
        _sinceLookBack = _isFlying && !_hasCrashed ? _sinceLookBack + Time::Delta() : 0;
        if (_sinceLookBack < kLookBackEvery) {
            return;
        }
        _sinceLookBack = 0;
        _lookBackSide = -_lookBackSide;
        engine::Node& figure = Figure->Node();
        // _lookBack holds whichever half of the look is running, so that TurnAbout can cancel
        // either.
        _lookBack = Tween::RotateLocal(figure, {0, _lookBackSide * kLookBackDegrees, 0}, kLookBackTurn)
                        .Eased(Ease::OutBack)
                        .OnComplete([this, &figure] {
                            if (_isFlying) {
                                _lookBack = Tween::RotateLocal(figure, Vec3(0), kLookBackTurn)
                                                .Delayed(kLookBackHold)
                                                .Eased(Ease::InOutSine);
                            }
                        });
    }

    void TurnAbout()
    {
        // A look still running would turn the same node against the tween below.
        _lookBack.Cancel();
        Tween::RotateLocal(Figure->Node(), _isFlying ? Vec3(0) : art::kFacingCamera, kTurnSeconds).Eased(Ease::OutBack);
        if (_isFlying) {
            Figure->Play(Move::Fly);
            Trail->Play();
            art::PlayEffect(Controller->Node(), art::Effect::Puff, Node().Position());
            return;
        }
        Trail->Stop();
        // A crash before the celebration is acted by the clip "Fail", so there is no cheer to
        // play.
        if (Controller->FinishParticle->IsActive()) {
            Figure->Play(Move::Cheer);
        }
    }

    bool _isFlying = false;
    bool _hasCrashed = false;
    float _sinceLookBack = 0;
    float _lookBackSide = 1;
    Tween _lookBack;
    Vec3 _lean{0};
    Vec3 _leanVelocity{0};
};

/// Shows how high the flight is.
Node& AddShadow(Node& parent, Color color)
{
    auto& shadow = parent.AddChild("Shadow", {.Euler = {90, 0, 0}}).Add<SpriteRenderer>();
    shadow.Picture = art::pictures::Glow();
    shadow.Size = {2.6f, 2};
    shadow.Tint = color;
    return shadow.Node();
}

ParticleSystem& AddTrail(Node& parent, Color color)
{
    auto& trail = parent.AddChild("Trail", {.Position = {0, -0.8f, -0.8f}}).Add<ParticleSystem>();
    trail.Style = {.Loops = true,
                   .PerSecond = 36,
                   .BirthBox = {1.2f, 0.3f, 0.6f},
                   .Speed = {0.2f, 0.8f},
                   .Lifetime = {0.35f, 0.55f},
                   .Size = {0.35f, 0.75f},
                   .SizeOverLife = {{0, 0.4f}, {0.25f, 1}, {1, 0}},
                   .ColorA = kWhite,
                   .ColorB = color,
                   .Picture = art::pictures::Sparkle()};
    return trail;
}

void AddFigure(Node& parent, const Twin& twin, PlayerCharacter& character, RiverController& controller)
{
    auto& acting = character.CharacterModel->AddChild("Aerobatics").Add<Aerobatics>();
    // Puts the middle of the figure, not its feet, on the node, so that it leans about its middle
    // and the trigger sphere is centred there.
    const Vec3 feet = -kUp * art::kFigureHeight * kFigureScale / 2.0f;
    art::Figure& figure = art::AddFigure(acting.Node(), twin.Flyer, {feet, art::kFacingCamera, Vec3(kFigureScale)});
    figure.On("Idle", Move::Hover);
    figure.Animator->AddTriggeredState("Fail", figure.MakeClip(Move::Fall).Event(0, [&acting] { acting.Tumble(); }));
    character.CharacterAnimator = figure.Animator;
    // SetSpeedDefault reads the speed of these wings, so they have to be found before the
    // controller's Init.
    character.WingAnimator = figure.Node().FindInChildren<art::Wings>(Search::IncludeInactive);

    acting.Controller = controller;
    acting.Figure = figure;
    acting.Shadow = AddShadow(parent, twin.Shadow);
    acting.Trail = AddTrail(acting.Node(), art::colors::kLemon);
    acting.Splash = twin.Splash;
}

}  // namespace

PlayerCharacter& AddFlyer(Node& parent, const Twin& twin, SplinePath& path, RiverController& controller)
{
    // Scaled here, so that what hangs below can be placed in units of steering.
    Node& root = parent.AddChild("Player", {.Position = kUp * kFlightHeight, .Scale = Vec3(kFlightScale)});
    auto& character = root.Add<PlayerCharacter>();
    character.CharacterSplineFollower = root.Add<SplineFollower>();
    character.CharacterSplineFollower->Path = path;
    character.TargetPosWithoutLerp = root.AddChild("Target");
    character.ControlLerpSensitivity = 9;
    character.SpeedUpMod = kPickupsPerStrand;
    // At most 30 pickups count, which is 6 steps: up to 3.6 more speed and 0.9 more for the wings.
    character.SpeedUpMaxCount = 6 * kPickupsPerStrand;
    character.MovementSpeedUpValue = 0.6f;
    character.AnimatorSpeedUpValue = 0.15f;

    Node& model = root.AddChild("Model");
    character.CharacterModel = model;
    AddKinematicBody(model);
    model.Add<SphereCollider>(kBodyRadius).IsTrigger = true;
    model.Add<PlayerTrigger>().Controller = controller;
    AddFigure(parent, twin, character, controller);
    return character;
}

}  // namespace game::river_flight
