/*
 * Builds the golden gate: a frame and steps, and one door mesh that serves both sides. Everything
 * hangs from a threshold node, raised so that the top step is at its y = 0. The doors are built
 * with the hinge at their origin, so turning a door's node is enough to swing it. Both ways of
 * opening end in the same method, which keeps the two doors mirrored.
 */
#include <algorithm>
#include <cmath>

#include "engine/motion/tween.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sdf.h"
#include "engine/render/shapes.h"
#include "game/art/effects/glow.h"
#include "game/art/scenery/gates.h"
#include "game/art/scenery/marble.h"

namespace game::art {

using namespace engine;

namespace {

constexpr float kColumnX = 2.05f;
constexpr float kColumnHeight = 2.9f;
// The hinges are a little farther out than a door is wide, so shut doors meet without overlapping.
constexpr float kHingeX = 1.66f;
constexpr float kDoorWidth = 1.6f;
constexpr float kWideOpenDegrees = 95;
constexpr int kBars = 6;
constexpr int kBarSides = 5;

/// The height of the left door's arched top, at a distance from its hinge.
float DoorTop(float x)
{
    // The arch peaks where the doors meet: about 3.31 at x = 1.6, falling to 2.34 at the first
    // bar. At the hinge itself the root would be of a negative number, so it is held at 0, which
    // gives 2.1.
    const float fromMiddle = kDoorWidth - x;
    return 2.1f + std::sqrt(std::max(0.0f, 1.55f * 1.55f - fromMiddle * fromMiddle)) * 0.78f;
}

MeshData BuildDoor()
{
    constexpr float kBarGap = 0.295f;
    const MeshData finial = shapes::Ellipsoid({0.09f, 0.14f, 0.09f}, surfaces::kGold, 7);
    const MeshData ringlet = shapes::Ring(0.105f, 0.03f, surfaces::kGold, 8, 4);
    MeshData door;
    for (int bar = 0; bar < kBars; ++bar) {
        const float x = 0.08f + static_cast<float>(bar) * kBarGap;
        // The bar where the doors meet is thicker at its top, and has no gap after it to hold
        // ringlets.
        const bool isLast = bar == kBars - 1;
        door.Add(shapes::Lathe({{0.052f, 0.1f}, {isLast ? 0.07f : 0.052f, DoorTop(x)}}, surfaces::kGold, kBarSides + 1),
                 {.Position = kRight * x});
        door.Add(finial, {.Position = {x, DoorTop(x) + 0.1f, 0}});
        if (!isLast) {
            door.Add(ringlet, {{x + kBarGap / 2, 0.4f, 0}, {90, 0, 0}})
                .Add(ringlet, {{x + kBarGap / 2, 1.72f, 0}, {90, 0, 0}});
        }
    }
    // Two pairs of rails, with the ringlets at 0.4 and 1.72 midway between each.
    for (const float y : {0.24f, 0.56f, 1.56f, 1.88f}) {
        door.Add(shapes::Rod({{0, y, 0}, 0.055f}, {{1.56f, y, 0}, 0.055f}, surfaces::kGold, kBarSides));
    }
    const auto topRail = [](float t) {
        // The square crowds the samples towards the hinge, where the arch is steepest: halfway
        // along, x is only 0.465.
        const float x = 0.1f + t * t * 1.46f;
        return shapes::TubePoint{{x, DoorTop(x) - 0.15f, 0}, 0.055f};
    };
    return door.Add(shapes::Tube(topRail, surfaces::kGold, 8, kBarSides));
}

// Half an ellipse from one side to the other. The span is measured from the middle, so a span of
// 1.78 peaks at 2.4 + 1.424, about 3.82.
MeshData Arch(float span, float thickness, float z, const Surface& surface)
{
    const auto path = [=](float t) {
        return shapes::TubePoint{{span * CosDegrees(t * 180), 2.4f + span * 0.8f * SinDegrees(t * 180), z}, thickness};
    };
    return shapes::Tube(path, surface, 20, 8);
}

MeshData JewelledStar()
{
    const sdf::Field field = [](Vec3 point) {
        // Folds the plane into one ray of five: an angle of 80 degrees from the top becomes 8
        // degrees from the nearest ray. One limb pointing up then gives the whole star.
        const float fromRay = Wrap(glm::degrees(std::atan2(point.x, point.y)) + 36, 72) - 36;
        const Vec2 folded = Vec2(SinDegrees(fromRay), CosDegrees(fromRay)) * glm::length(Vec2(point));
        // Stretching z before measuring makes the star flatter than its limb is round.
        return sdf::Limb({folded, point.z * 1.6f}, Vec3(0), {0, 0.5f, 0}, 0.3f, 0.08f);
    };
    return sdf::Polygonize(field, {{-0.7f, -0.7f, -0.35f}, {0.7f, 0.7f, 0.35f}}, 0.07f, surfaces::kGold)
        .Add(shapes::Ellipsoid({0.15f, 0.15f, 0.09f}, {colors::kAqua, 1, 0, 0.3f}, 10), {.Position = {0, 0, -0.16f}});
}

MeshData BuildFrame()
{
    return Arch(1.78f, 0.19f, 0, surfaces::kGold)
        .Add(Arch(2.02f, 0.15f, 0.08f, surfaces::kMarble))
        .AddMirrored(DomedColumn(kColumnHeight), {.Position = kRight * kColumnX})
        .Add(JewelledStar(), {.Position = {0, 4.05f, -0.22f}});
}

MeshData BuildSteps()
{
    constexpr float kRise = 0.14f;
    constexpr float kThickness = 0.5f;
    MeshData steps;
    for (const float down : {0.0f, 1.0f, 2.0f}) {
        // Each drum is sunk by its own thickness, so the tops lie at 0, -0.14 and -0.28, and each
        // lower one is wider.
        steps.Add(
            shapes::Drum(2.65f + down * 0.25f, kThickness, 0.05f, down == 1 ? surfaces::kGold : surfaces::kMarble, 28),
            {.Position = {0, -kThickness - down * kRise, -0.2f}, .Scale = {1, 1, 0.6f}});
    }
    return steps;
}

}  // namespace

void HeavenGate::SetOpenness(float openness)
{
    // Both doors must be set before this is called. The turns are opposite: at 0.48 they are 45.6
    // and -45.6 degrees.
    LeftDoor->SetLocalEuler({0, openness * kWideOpenDegrees, 0});
    RightDoor->SetLocalEuler({0, -openness * kWideOpenDegrees, 0});
}

void HeavenGate::Swing(float openness, float seconds)
{
    // Starts from where the door is now, even in the middle of a swing. The signed difference
    // reads an angle of 350 as -10.
    const float from = DeltaAngle(0, LeftDoor->LocalEuler().y) / kWideOpenDegrees;
    // Has to come before the new tween, or an unfinished swing would go on setting the same doors.
    Tween::CancelAll(*LeftDoor);
    Tween::Value(*LeftDoor, from, openness, seconds, [this](float value) { SetOpenness(value); })
        .Eased(Ease::InOutSine)
        .OwnedBy(*this);
}

HeavenGate& AddHeavenGate(Node& parent, const Pose& pose)
{
    Node& root = parent.AddChild("HeavenGate", pose);
    Node& threshold = root.AddChild("Threshold", {.Position = kUp * HeavenGate::kThreshold});
    AddModel(threshold, "Steps", Mesh::Named("heaven gate steps", BuildSteps), {}, {.CastsShadow = false});
    AddModel(threshold, "Frame", Mesh::Named("heaven gate frame", BuildFrame));
    AddGlow(threshold, {0, 1.6f, 0.6f}, 5.6f, Rgb(0xFFD870, 0.6f));

    const Mesh door = Mesh::Named("heaven gate door", BuildDoor);
    auto& gate = root.Add<HeavenGate>();
    gate.LeftDoor = AddModel(threshold, "LeftDoor", door, {.Position = -kRight * kHingeX});
    // The mirrored scale turns the left door into a right one, reaching from its hinge back to the
    // middle.
    gate.RightDoor = AddModel(threshold, "RightDoor", door, {.Position = kRight * kHingeX, .Scale = {-1, 1, 1}});
    gate.SetOpenness(HeavenGate::kAjar);
    return gate;
}

}  // namespace game::art
