/*
 * Builds feathered and bat wings as meshes, hangs a pair on a node and makes them beat. Both
 * shapes are modelled for the right side and mirrored by OnSide for the left. AddWings puts a
 * hinge on each side with the model as its child and gives both hinges to a Wings component. Each
 * late update then turns effort into beat speed and sweep, advances one shared phase and poses the
 * two models from it as mirror images.
 */
#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "engine/core/random.h"
#include "engine/render/shapes.h"
#include "game/art/characters/attributes.h"
#include "game/art/characters/figure.h"

namespace game::art {

using namespace engine;

namespace {

// At rest, and in full flight.
constexpr Vec2 kBeatsPerSecond{0.55f, 2.8f};
// x applies at an effort of 0 and y at an effort of 1, as for the beats above; values between are
// blended.
constexpr Vec2 kSweepDegrees{7, 30};
/// Wings trail backwards, which keeps them clear of the head.
constexpr float kSweptBack = 14;
constexpr float kHingeOffset = 0.2f;
constexpr int kFewFeatherSides = 8;

/// A lens of radius 1 in the xy plane, which widens and pales towards its tip at +x.
MeshData Feather(Color root, int sides)
{
    MeshData feather;
    // The profile is spun round y, so the turn of 90 degrees about x lays the lens flat with its
    // thin axis along z.
    feather.Add(shapes::Lathe({{0, -1}, {1, 0}, {0, 1}}, surfaces::kFeather, sides), {.Euler = {90, 0, 0}});
    return feather.Edit([root](Vertex& vertex) {
        // The order matters: colour and width both read x before the last line bends it. The root
        // colour holds up to -0.3 and white begins at 0.7.
        vertex.Paint.Albedo = Lerp(root, kWhite, SmoothStep(-0.3f, 0.7f, vertex.Position.x));
        // The width factor runs from 0.78 at the root to 1.22 at the tip.
        vertex.Position.y *= 1 + 0.22f * vertex.Position.x;
        // Moves the middle towards the tip and keeps the ends in place, as sin(1.1) is about 0.89:
        // 0.5 becomes about 0.59, while 1 stays about 1.
        vertex.Position.x = glm::sin(vertex.Position.x * 1.1f) / 0.89f;
    });
}

/// Rows of feathers that fan out from a curved bone; the short ones lie on both sides of the long ones. Feathers are
/// flat, so even a few sides round each one's edge.
MeshData FeatheredWing(Detail detail, int featherSides)
{
    struct Row {
        int Count;
        float Length;
        float Thickness;
        Color Root;
    };
    // The shorter the row, the thicker its feathers, which is how they show on both faces of the
    // longer, thinner row.
    const std::vector<Row> fine{
        {7, 1, 0.045f, Rgb(0xA8C4FF)}, {6, 0.7f, 0.11f, Rgb(0xC4D8FF)}, {4, 0.42f, 0.15f, kWhite}};
    const std::vector<Row> coarse{{5, 1, 0.06f, Rgb(0xC4D8FF)}};
    const shapes::TubePath bone =
        shapes::Bend({{0.1f, 0, 0}, 0.1f}, {{0.22f, 0.64f, 0}, 0.14f}, {{0.84f, 0.66f, 0}, 0.08f});

    MeshData wing = shapes::Tube(bone, surfaces::kFeather, ByDetail(detail, 7, 3), ByDetail(detail, 8, 3));
    for (const Row& row : IsFine(detail) ? fine : coarse) {
        const MeshData feather = Feather(row.Root, featherSides);
        for (int i = 0; i < row.Count; ++i) {
            // Runs from just past the bone's start to exactly its end: with 7 feathers the first
            // is at 0.6 / 6.6, about 0.09, and the last at 1.
            const float t = (static_cast<float>(i) + 0.6f) / (static_cast<float>(row.Count) - 0.4f);
            const float length = Lerp(0.46f, 0.76f, glm::sin(2 * t)) * row.Length;
            // The feathers nearest the body hang at about -66 degrees and the last points outwards
            // at 14. The squared term makes the fan open faster towards the tip.
            const float angle = Lerp(-68.0f, 14.0f, t * (0.8f * t + 0.2f));
            // The centre sits 0.42 of the length from the bone while half a feather is 0.56, so
            // each root reaches 0.14 of the length behind the bone and leaves no gap.
            const Vec3 middle = bone(t).Position + Vec3(CosDegrees(angle), SinDegrees(angle), 0) * (length * 0.42f);
            wing.Add(feather,
                     {middle, {0, 0, angle}, {length * 0.56f, ByDetail(detail, 0.118f, 0.16f), row.Thickness}});
        }
    }
    return wing;
}

/// A scalloped skin stretched between fingers that spread from the wrist.
MeshData BatWing(Detail detail)
{
    const Vec3 shoulder(0.05f, 0, 0);
    const Vec3 wrist(0.56f, 0.62f, 0);
    const std::array<Vec3, 4> tips{Vec3(1.2f, 0.36f, 0), Vec3(0.9f, 0.06f, 0), Vec3(0.54f, -0.12f, 0),
                                   Vec3(0.1f, -0.14f, 0)};
    const Surface bone{Rgb(0x6B2288), 0.3f};
    const shapes::TubePath arm = shapes::Bend({shoulder, 0.06f}, {{0.2f, 0.5f, 0}, 0.055f}, {wrist, 0.05f});
    const shapes::TubePath hand = shapes::Bend({wrist, 0.05f}, {{0.98f, 0.68f, 0}, 0.04f}, {tips[0], 0.02f});
    const int steps = ByDetail(detail, 5, 2);

    std::vector<Vec2> outline;
    // Each path leaves out its end point, because the next path starts there; a doubled point
    // would give the outline an edge of no length. The final tip is added after the loop. The
    // paths must be traced in order round the wing, since the outline is one closed polygon.
    const auto trace = [&](const shapes::TubePath& path) {
        for (int i = 0; i < steps; ++i) {
            outline.emplace_back(path(static_cast<float>(i) / static_cast<float>(steps)).Position);
        }
    };
    MeshData wing;
    for (const shapes::TubePath& edge : {arm, hand}) {
        trace(edge);
        wing.Add(shapes::Tube(edge, bone, steps, ByDetail(detail, 7, 3)));
    }
    for (std::size_t i = 1; i < tips.size(); ++i) {
        // The bend point is the middle between two tips, pulled 36% of the way to the wrist, which
        // cuts the scallop into the skin.
        trace(shapes::Bend({tips[i - 1]}, {Lerp((tips[i - 1] + tips[i]) / 2.0f, wrist, 0.36f)}, {tips[i]}));
        // The first tip already has the hand's bone and the last, close to the body, gets none, so
        // the fingers run to the two tips between.
        if (IsFine(detail) && i + 1 < tips.size()) {
            const Vec3 knuckle = (wrist + tips[i]) / 2.0f + Vec3(0.08f, 0.04f, 0);
            wing.Add(shapes::Tube(shapes::Bend({wrist, 0.036f}, {knuckle, 0.034f}, {tips[i], 0.024f}), bone, 4, 5));
        }
    }
    outline.emplace_back(tips.back());
    // With no depth to speak of, the skin's outline hugs its edge.
    return wing.Add(shapes::Prism(outline, 0.008f, 0.004f, {colors::kViolet, 0.2f, 0, 0.35f}));
}

/// Wings are built reaching to +x; the left one is the mirror image.
MeshData OnSide(const MeshData& wing, bool isLeft)
{
    return MeshData().Add(wing, {.Scale = {isLeft ? -1 : 1, 1, 1}});
}

}  // namespace

Mesh WingMesh(WingStyle style, bool isLeft, Detail detail)
{
    // The name holds style, side and detail, everything the shape depends on; the number of
    // feather sides follows from the detail. A new parameter that changes the shape has to enter
    // the name too.
    return Mesh::Named(fmt::format("wing {} {} {}", static_cast<int>(style), isLeft, static_cast<int>(detail)), [=] {
        const int featherSides = ByDetail(detail, 16, kFewFeatherSides);
        return OnSide(style == WingStyle::Bat ? BatWing(detail) : FeatheredWing(detail, featherSides), isLeft);
    });
}

// Feathered wings keep the layout of Detail::Hero with fewer sides to each feather. Their own name
// keeps them apart from the WingMesh of the same detail.
Mesh SmallWingMesh(WingStyle style, bool isLeft)
{
    if (style == WingStyle::Bat) {
        return WingMesh(style, isLeft);
    }
    return Mesh::Named(fmt::format("small wing {}", isLeft),
                       [=] { return OnSide(FeatheredWing(Detail::Hero, kFewFeatherSides), isLeft); });
}

Wings& AddWings(Node& back, WingStyle style, Detail detail)
{
    Node& root = back.AddChild("Wings");
    const auto addHinge = [&](const char* name, bool isLeft) -> Node& {
        Node& hinge = root.AddChild(name, {{isLeft ? -kHingeOffset : kHingeOffset, -0.06f, -0.06f}});
        AddModel(hinge, "Wing", WingMesh(style, isLeft, detail), {},
                 {.Outline = kFigureOutline, .CastsShadow = IsFine(detail)});
        return hinge;
    };
    // The component sits below the wearer, which lets OnStart find the Figure by looking up
    // through the parents.
    auto& wings = root.Add<Wings>();
    wings.Left = addHinge("LeftWing", true);
    wings.Right = addHinge("RightWing", false);
    return wings;
}

void Wings::OnStart()
{
    _wearer = Node().FindInParents<Figure>();
    // A random starting phase keeps several winged figures from beating in unison.
    _phase = DecorRandom().Range(0.0f, 360.0f);
}

void Wings::OnLateUpdate()
{
    // The larger effort wins, so a move can make the wings beat harder than Effort asks, but not
    // more gently.
    const float effort = std::max(Effort, _wearer ? _wearer->WingEffort() : 0);
    const float delta = Time::Delta(_wearer ? _wearer->Animator->Mode : TimeMode::Scaled);
    // The phase is accumulated rather than worked out from the clock, so a change of effort alters
    // the speed without making the wings jump. At a Speed of 1, an effort of 0.5 gives 1.675 beats
    // a second.
    _phase = Wrap(_phase + 360 * Lerp(kBeatsPerSecond.x, kBeatsPerSecond.y, effort) * Speed * delta, 360);

    const float sweep = Lerp(kSweepDegrees.x, kSweepDegrees.y, effort);
    // The cosine and sine are a quarter beat apart, so the wings circle instead of flapping along
    // a line. In full flight y runs from 14 to 50 and z from -29.4 to 12.6; adding 1 to the cosine
    // keeps y from falling below kSweptBack.
    const Vec3 turn(-12, kSweptBack + sweep * 0.6f * (1 + CosDegrees(_phase)),
                    sweep * 0.7f * (SinDegrees(_phase) - 0.4f));
    for (const auto& [hinge, side] : {std::pair(Left, -1.0f), std::pair(Right, 1.0f)}) {
        if (hinge) {
            // Turns the model and not the hinge, so the model must remain the hinge's first child.
            // Negating y and z on the left mirrors the turn.
            hinge->Child(0).SetLocalEuler(turn * Vec3(1, side, side));
        }
    }
}

}  // namespace game::art
