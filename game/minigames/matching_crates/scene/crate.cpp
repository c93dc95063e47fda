/*
 * Builds a crate from code: its meshes, plaque, animations, colliders and the ReleaseCase that
 * runs it. AddCrate stacks three levels of nodes, each with its own kind of movement: the outer
 * node is slid along the lane by ReleaseCase, the body under it is turned to the camera and
 * carries the walls, and the model under that is squashed and hopped by the animator. ReleaseCase
 * reaches back into the result through the count text and the animator's triggers.
 */
#include "engine/motion/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "engine/render/text_renderer.h"
#include "game/art/effects/effects.h"
#include "game/art/palette.h"
#include "game/art/ui/text_styles.h"
#include "game/minigames/matching_crates/scene/pieces.h"

namespace game::matching_crates {
namespace {

using namespace engine;

constexpr float kOuter = 0.94f;
constexpr float kHeight = 0.56f;
// Shared by the slat meshes and the wall colliders, which keeps the two lined up.
constexpr float kSlat = 0.07f;
constexpr float kFloor = 0.16f;
constexpr Vec2 kPlaque{0.74f, 0.3f};
/// The crate's magnet, for fruit of the mass that AddFruit gives.
constexpr float kMagnetForce = 260;
// Measured in world units from the crate's origin at its foot, so the lane's enlargement does not
// stretch it.
constexpr float kInnerRadius = 0.75f;
// Matters to the realistic magnet alone, a mode that AddCrate leaves at its default, off.
constexpr float kOuterRadius = 1.5f;

/// An open crate of light slats with dark corner posts, on four little wheels.
MeshData Crate()
{
    MeshData crate;
    crate.Add(shapes::Box({kOuter - 0.04f, 0.06f, kOuter - 0.04f}, 0.02f, art::surfaces::kWood), {{0, kFloor, 0}});
    // The slats are 0.16 high, so these rows cover 0.28 to 0.44 and 0.51 to 0.67 and leave a gap
    // for the coloured band.
    for (const float row : {0.2f, 0.43f}) {
        for (const float side : {-1.0f, 1.0f}) {
            // Half a slat in from the edge, at 0.435, which puts the outer face at 0.47, flush
            // with kOuter.
            const float edge = side * (kOuter / 2 - kSlat / 2);
            crate.Add(shapes::Box({kOuter - 0.1f, 0.16f, kSlat}, 0.025f, art::surfaces::kWood),
                      {{0, kFloor + row, edge}});
            crate.Add(shapes::Box({kSlat, 0.16f, kOuter - 0.1f}, 0.025f, art::surfaces::kWood),
                      {{edge, kFloor + row, 0}});
        }
    }
    for (const float x : {-1.0f, 1.0f}) {
        for (const float z : {-1.0f, 1.0f}) {
            const Vec3 corner(x * (kOuter / 2 - 0.05f), 0, z * (kOuter / 2 - 0.05f));
            crate.Add(shapes::Box({0.1f, kHeight, 0.1f}, 0.03f, art::surfaces::kDarkWood),
                      {corner + Vec3(0, kFloor + kHeight / 2 - 0.02f, 0)});
            // The corner's y is 0, so the factor 0.8 only draws the wheel inwards, from 0.42 to
            // 0.336.
            crate.Add(shapes::Drum(0.1f, 0.08f, 0.025f, art::surfaces::kGold),
                      {corner * 0.8f + Vec3(0, 0.1f, 0), {0, 0, 90}});
        }
    }
    return crate;
}

/// A band of the fruit's colour round the crate, so that its kind reads from afar.
MeshData Band(engine::Color color)
{
    const Surface paint = art::Glossy(color);
    MeshData band;
    for (const float side : {-1.0f, 1.0f}) {
        // Centred at a height of 0.47, the band fills the gap between the two rows of slats. Being
        // 0.02 thicker than a slat, it stands out by 0.01 on both faces.
        band.Add(shapes::Box({kOuter - 0.06f, 0.07f, kSlat + 0.02f}, 0.02f, paint),
                 {{0, kFloor + 0.31f, side * (kOuter / 2 - kSlat / 2)}});
        band.Add(shapes::Box({kSlat + 0.02f, 0.07f, kOuter - 0.06f}, 0.02f, paint),
                 {{side * (kOuter / 2 - kSlat / 2), kFloor + 0.31f, 0}});
    }
    return band;
}

/// A white plaque on the front with the fruit that the crate takes, and the count beside it.
void AddPlaque(Node& model, Fruit kind, ReleaseCase& crate)
{
    const Mesh plaque = Mesh::Named("crate plaque", [] {
        return shapes::Box({kPlaque.x, kPlaque.y, 0.05f}, 0.05f, art::Glowing(kWhite, 0.35f));
    });
    Node& front = AddModel(model, "Plaque", plaque, {{0, kFloor + 0.34f, -kOuter / 2 - 0.03f}, {-10, 0, 0}});
    // At half size a fruit of radius 0.25 is 0.25 high and fits the plaque's 0.3. It stands
    // forward of the plaque so that it does not sink into it.
    AddModel(front, "Mark", FruitMesh(kind), {{-0.25f, 0, -0.12f}, {-30, 0, 0}, Vec3(0.5f)}, {.Outline = 0.01f});

    // The text box spans x from -0.08 to 0.32, clear of the mark on its left and inside the
    // plaque's edge at 0.37.
    auto& text = front.AddChild("Count", {{0.12f, 0, -0.04f}}).Add<TextRenderer>();
    text.Style = art::ui::CaptionStyle(art::colors::kHeavenInk, 0.25f);
    text.Box = {0.4f, kPlaque.y};
    // No text is set here; ReleaseCase writes the count when it is enabled and again at each
    // arrival.
    crate._caseText = text;
}

/// Squashes as a fruit lands, with a pop of sparkles; hops and throws confetti as it leaves full.
Animator& AddMoves(Node& model, Node& crate)
{
    // The last key is exactly 1, so the model is back at its normal size when the clip gives way
    // to Idle.
    const Keys<Vec3> squash{
        {0, {1.12f, 0.82f, 1.12f}}, {0.12f, {0.94f, 1.12f, 0.94f}}, {0.35f, Vec3(1), Ease::OutBack}};
    const Keys<Vec3> hop{{0, Vec3(0)}, {0.15f, {0, 0.35f, 0}, Ease::OutQuad}, {0.3f, Vec3(0), Ease::InQuad}};
    Animator& animator = model.Add<Animator>();
    animator.AddState("Idle", Clip(1).Loop());
    // The names "Fill" and "Full" must match the triggers that ReleaseCase sets.
    animator.AddTriggeredState(
        "Fill",
        Clip(0.35f)
            .Stretch(model, squash)
            .Event(0,
                   [&model] {
                       art::PlayEffect(model, art::Effect::Sparkles, model.ToWorld({0, 0.7f, 0}), {.Scale = 0.7f});
                   }),
        "Idle");
    // This trigger comes 0.5 s after the last fruit lands, by when the 0.35 s squash is over. The
    // hop offsets the model while the sidestep moves the outer node, so the two add up.
    animator.AddTriggeredState(
        "Full",
        Clip(0.3f)
            .Offset(model, hop)
            .Event(0,
                   [&crate] {
                       art::PlayEffect(crate, art::Effect::Confetti, crate.ToWorld({0, 0.8f, 0}), {.Scale = 0.8f});
                   }),
        "Idle");
    return animator;
}

void AddWalls(Node& body)
{
    // Kinematic, because tweens move the crate and the fruit's knocks must not push it.
    body.Add<RigidBody>().IsKinematic = true;
    // The walls across z are shortened to 0.8, so they end where the side walls begin, at 0.4 from
    // the middle, and do not overlap them at the corners.
    const float inner = kOuter - 2 * kSlat;
    body.Add<BoxCollider>(Vec3(kOuter, 0.1f, kOuter), Vec3(0, kFloor, 0));
    for (const float side : {-1.0f, 1.0f}) {
        const float edge = side * (kOuter / 2 - kSlat / 2);
        body.AddChild("Wall").Add<BoxCollider>(Vec3(inner, kHeight, kSlat), Vec3(0, kFloor + kHeight / 2, edge));
        body.AddChild("Wall").Add<BoxCollider>(Vec3(kSlat, kHeight, kOuter), Vec3(edge, kFloor + kHeight / 2, 0));
    }
}

}  // namespace

// The magnet is not switched on here: the crate waits at waitingZ until ReleaseCase::Enable is
// called.
ReleaseCase& AddCrate(Node& lane, const CrateLayout& layout, float waitingZ)
{
    Node& node = lane.AddChild("Crate", {{0, 0, waitingZ}});
    auto& crate = node.Add<ReleaseCase>();
    crate.FruitIndex = static_cast<int>(layout.Kind);
    crate._allCount = layout.Capacity;
    crate._magnetForce = kMagnetForce;
    crate._innerRadius = kInnerRadius;
    crate._outerRadius = kOuterRadius;

    // The lane runs along the world's x, so the body turns back to face the camera.
    Node& body = node.AddChild("Body", {.Euler = {0, -90, 0}});
    // The walls hang on the body and not on the model, so squashing and hopping leave the
    // colliders alone.
    AddWalls(body);
    Node& model = body.AddChild("Model");
    AddModel(model, "Crate", Mesh::Named("crate", Crate), {}, {.Outline = 0.012f});
    const Color color = FruitColor(layout.Kind);
    // The index is part of the name because the band's colour differs by kind, while the bare
    // crate is the same for each.
    AddModel(model, "Band",
             Mesh::Named("crate band " + std::to_string(crate.FruitIndex), [color] { return Band(color); }));
    AddPlaque(model, layout.Kind, crate);
    crate.Body = AddMoves(model, node);
    return crate;
}

}  // namespace game::matching_crates
