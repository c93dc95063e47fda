/*
 * Builds what the player throws and aims with: the control points and guide dots, the landing
 * ring, one flying halo and the row of waiting ones. AddHalos runs the steps and joins them to the
 * controller. The aim comes first, because the flying halo hangs from its parabola and the waiting
 * halos watch its state. Only the flying halo is given a collider here; those in the row are for
 * show and for the count of throws.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "game/art/characters/attributes.h"
#include "game/art/effects/effects.h"
#include "game/art/effects/glow.h"
#include "game/art/effects/pictures.h"
#include "game/minigames/throw_halo/rules/gameplay_controller.h"
#include "game/minigames/throw_halo/rules/parabola_controller.h"
#include "game/minigames/throw_halo/rules/throw_controller.h"
#include "game/minigames/throw_halo/rules/throwed_halo.h"
#include "game/minigames/throw_halo/scene/pieces.h"

namespace game::throw_halo {

using namespace engine;

namespace {

/// The longest throw takes a drag of about 700 pixels, and the aim moves sideways little faster than the finger.
constexpr float kAimPerPixel = 0.00022f;
// Negative for the same reason as the default it replaces. Across the default gap of 10, a drag of
// 100 pixels moves the end point 100 * 0.00022 * 3.8 * 10, about 0.84 units.
constexpr float kSidewaysPower = -3.8f;

constexpr int kGuideDots = 20;
constexpr float kDotRadius = 0.085f;
constexpr float kDotOutline = 0.025f;
/// A halo reaches further than a dot, so that a green aim at a soul who keeps still is never a miss.
constexpr float kDotReach = 0.22f;
constexpr float kHaloReach = 0.32f;
constexpr Color kOnTarget = Rgb(0x58FF3C);

constexpr float kRowScale = 0.22f;
/// Waiting halos lean on one another like plates in a rack; the first floats free, and larger.
constexpr Pose kRacked{{-0.62f, -0.42f, 0.1f}, {-72, -48, 0}, Vec3(0.7f)};
constexpr Pose kPresented{{0, 0, 0}, {-16, 0, 0}, Vec3(1.45f)};
constexpr Pose kFlying{.Euler = {-10, 0, 0}, .Scale = Vec3(1.3f)};
constexpr float kRaysSize = 2.3f;
constexpr float kRaysStrength = 0.55f;
constexpr float kSwellWhileAiming = 1.15f;
constexpr float kWobbleDegrees = 7;
constexpr float kWobbleDegreesPerSecond = 170;
constexpr float kSplashBelowY = 0.5f;

/// Poses a waiting halo by how near the row has brought it to the throwing place.
class WaitingPose : public Component {
public:
    WaitingPose(engine::Node& model, SpriteRenderer& rays, const ThrowHaloThrowController& aim)
        : _model(model), _rays(rays), _aim(aim)
    {
    }

private:
    void OnLateUpdate() override
    {
        // How far to the left of the throwing place the halo still is, in world units.
        const float behind = kThrowingPlace.x - Node().Position().x;
        // The share of the presented pose: 1 at the throwing place, 0 from one row gap behind it,
        // with a smooth change while the row moves up.
        const float turn = SmoothStep(GameplayController::kRowSpacing * kRowScale, 0, behind);
        // The phase is added up rather than worked out from the clock, so the wobble speeds up
        // without a jump when aiming starts. A full circle takes about 2.1 seconds at rest and 0.7
        // while aiming.
        _phase += kWobbleDegreesPerSecond * Time::Delta() * (_aim->IsAiming() ? 3.0f : 1.0f);
        const Vec3 wobble = Vec3(CosDegrees(_phase), 0, SinDegrees(_phase)) * kWobbleDegrees;
        // Aiming swells the first halo from 1.45 to about 1.67. The blend by turn below keeps this
        // and the wobble off the halos that are still racked.
        const Vec3 size = kPresented.Scale * (_aim->IsAiming() ? kSwellWhileAiming : 1);
        _rays->Tint.a = turn * kRaysStrength;
        _model->SetLocalPose({Lerp(kRacked.Position, kPresented.Position, turn),
                              Lerp(kRacked.Euler, kPresented.Euler + wobble, turn), Lerp(kRacked.Scale, size, turn)});
    }

    Ref<engine::Node> _model;
    Ref<SpriteRenderer> _rays;
    Ref<const ThrowHaloThrowController> _aim;
    float _phase = 0;
};

/// A ring on the water where the throw would come down, since a row of dots alone tells little of depth.
class LandingMark : public Component {
public:
    LandingMark(SpriteRenderer& ring, const ThrowHaloThrowController& aim) : _ring(ring), _aim(aim) {}

private:
    void OnLateUpdate() override
    {
        _ring->SetEnabled(_aim->IsAiming());
        _ring->Tint = _aim->ParabolaController->IsOnTarget() ? kOnTarget : kWhite;
        // Follows the end point of the arc, lifted a little.
        Node().SetPosition(_aim->EndPoint->Position() + kUp * 0.12f);
    }

    Ref<SpriteRenderer> _ring;
    Ref<const ThrowHaloThrowController> _aim;
};

// Makes one dot of the guide. Its trigger reaches 0.22 while the ball drawn has a radius of 0.085,
// so a dot can report a soul that it does not visibly touch.
TrajectoryHitControl& BuildGuideDot(Node& dot)
{
    dot.Add<MeshRenderer>().Mesh = Mesh::Named("guide dot", [] {
        return shapes::Sphere(kDotRadius, {kWhite, 0.6f, 0, 0.55f}, 10);
    });
    dot.Add<SphereCollider>(kDotReach).IsTrigger = true;
    return dot.Add<TrajectoryHitControl>();
}

// Builds the aim under a node at the throwing place, so the bounds of the aim count from there.
// The resting poses are read from the controller's bounds, so a change to those bounds has to come
// before them.
ThrowHaloThrowController& AddAim(Node& parent)
{
    Node& root = parent.AddChild("Aim", {.Position = kThrowingPlace});
    auto& aim = root.Add<ThrowHaloThrowController>();
    // A drag of 700 pixels gives 0.154, and with the default power of -9 over a gap of 12 that is
    // about 16.6, just short of the far limit of 17.
    aim.TouchPositionMultiplier = kAimPerPixel;
    aim.HorizontalThrowPower = kSidewaysPower;
    // With the default bounds the rest is {0, 0.5, 2.5} and {0, -1, 5}, just what PointControl(0,
    // 0) yields, so the points do not jump on a press. The half must stay equal to kMidShareOfZ.
    const Pose restingMid{{0, aim.PointMidMinY, aim.PointEndMinZ / 2}};
    const Pose restingEnd{{0, aim.PointEndY, aim.PointEndMinZ}};
    aim.Point2Start = root.AddChild("Point2Start", restingMid);
    aim.Point3Start = root.AddChild("Point3Start", restingEnd);

    Node& points = root.AddChild("ParabolaRoot");
    // ParabolaFly sorts points by name, so these names set the order of start, mid and end.
    // Another active node below ParabolaRoot would count as a point too.
    aim.StartPoint = points.AddChild("Point1");
    aim.MidPoint = points.AddChild("Point2", restingMid);
    aim.EndPoint = points.AddChild("Point3", restingEnd);

    auto& parabola = root.AddChild("Parabola").Add<ParabolaController>();
    parabola.ParabolaRoot = points;
    // The flight waits for the release, which calls FollowParabola.
    parabola.Autostart = false;
    parabola.ParabolaPointCount = kGuideDots;
    parabola.ParabolaPointObject = BuildGuideDot;
    // The water shows no shadows, so a dot's would fall only on a soul that it passes, for a moment.
    parabola.NormalMaterial = {.Outline = kDotOutline, .CastsShadow = false};
    parabola.GreenMaterial = {.Tint = kOnTarget, .Outline = kDotOutline, .CastsShadow = false};
    aim.ParabolaController = parabola;

    // Turned by 90 degrees to lie flat.
    auto& ring = root.AddChild("LandingMark", {.Euler = {90, 0, 0}}).Add<SpriteRenderer>();
    ring.Picture = art::pictures::Ring();
    ring.Size = Vec2(1.5f);
    ring.Node().Add<LandingMark>(ring, aim);
    return aim;
}

// Makes the one halo that flies, inactive until it is needed. A flight that ends without a contact
// counts as a miss through FlightEnded; after a hit the same call does nothing.
ThrowedHaloBehaviour& AddFlyingHalo(ParabolaController& parabola)
{
    Node& node = parabola.Node().AddChild("FlyingHalo").SetActive(false);
    art::AddHalo(node, kFlying).Get<MeshRenderer>().Material.CastsShadow = true;
    art::AddEffect(node, art::Effect::SparkleTrail);
    // Kinematic, so that gravity and pushes do not disturb the path set by code.
    node.Add<RigidBody>().IsKinematic = true;
    node.Add<SphereCollider>(kHaloReach).IsTrigger = true;

    auto& halo = node.Add<ThrowedHaloBehaviour>();
    parabola.FlightEnded.Add(&halo, &ThrowedHaloBehaviour::Miss);
    return halo;
}

// The first halo stands at the throwing place and the rest follow to the left. The list is filled
// in that order, and its length is the number of throws in a round. ThrowController must be set by
// now.
Node& AddRow(Node& parent, ThrowHaloController& controller)
{
    Node& row = parent.AddChild("HaloRow", {.Position = kThrowingPlace, .Scale = Vec3(kRowScale)});
    for (int i = 0; i < kHaloCount; ++i) {
        const Vec3 place = -kRight * GameplayController::kRowSpacing * static_cast<float>(i);
        // The inverse scale cancels the row's, so a halo keeps its full size while the gaps shrink
        // to 0.22 of kRowSpacing.
        Node& halo = row.AddChild("WaitingHalo", {.Position = place, .Scale = Vec3(1 / kRowScale)});
        SpriteRenderer& rays = art::AddRays(halo, Vec3(0), kRaysSize, art::colors::kHolyLight);
        halo.Add<WaitingPose>(art::AddHalo(halo, kRacked), rays, *controller.ThrowController);
        auto& waiting = halo.Add<ThrowedHaloBehaviour>();
        waiting.Controller = controller;
        controller.ObjectToThrowList.emplace_back(waiting);
    }
    return row;
}

}  // namespace

void AddHalos(Node& parent, ThrowHaloController& controller)
{
    controller.ThrowController = AddAim(parent);

    auto& gamePlay = parent.AddChild("GamePlay").Add<GameplayController>();
    gamePlay.ParabolaThrowedObject = AddFlyingHalo(*controller.ThrowController->ParabolaController);
    gamePlay.ParabolaThrowedObject->Controller = controller;
    gamePlay.Controller = controller;
    controller.ThrowController->GamePlay = gamePlay;
    gamePlay.ThrowObjectsParent = AddRow(parent, controller);
    // Splashes when the halo ends low, near the water, and shows a hit when it ends higher up; a
    // puff comes with both.
    gamePlay.PoofEffect = [stage = Ref(parent)](Vec3 position) {
        art::PlayEffect(*stage, position.y < kSplashBelowY ? art::Effect::Splash : art::Effect::Hit, position);
        art::PlayEffect(*stage, art::Effect::Puff, position, {.Scale = 0.7f});
    };
    controller.GamePlay = gamePlay;
}

}  // namespace game::throw_halo
