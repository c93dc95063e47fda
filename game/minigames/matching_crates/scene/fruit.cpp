/*
 * Describes each kind of fruit in one place and makes its colour, its mesh and the playable object
 * from that. LookOf is the common source: FruitColor hands its skin to the crate's band, and
 * FruitMesh serves both the fruit on the bed and the mark on a plaque. AddFruit puts the mesh,
 * collider, body, touch handler and rules on a single node, so they move together.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "game/art/palette.h"
#include "game/face/input_event_handler.h"
#include "game/minigames/matching_crates/scene/pieces.h"

namespace game::matching_crates {
namespace {

using namespace engine;

/// Heavy enough that the spins and the magnet's pull, tuned for a phone's physics, look lively rather than wild.
constexpr float kMass = 20;
constexpr float kAngularDrag = 1.5f;
constexpr Surface kStem = art::Matte(Rgb(0x8A4A2E));
constexpr Surface kLeaf = art::Glossy(Rgb(0x4CC23C));

// The looks are filled in by position, so the order of the fields matters; a kind that names
// neither flag has a leaf and no tips.
struct FruitLook {
    Color Skin;
    Vec3 Radii;
    bool HasLeaf = true;
    bool HasTips = false;
};

FruitLook LookOf(Fruit kind)
{
    const float r = kFruitRadius;
    switch (kind) {
        case Fruit::Apple: return {Rgb(0xFF3347), {r, r * 0.92f, r}};
        case Fruit::Orange: return {Rgb(0xFF9A1A), Vec3(r), false};
        case Fruit::Lemon: return {Rgb(0xFFE03A), {r * 1.22f, r * 0.88f, r * 0.88f}, false, true};
        case Fruit::Plum: return {Rgb(0xA24BE8), {r * 0.94f, r * 1.04f, r * 0.94f}};
        case Fruit::Lime: return {Rgb(0x7EE03A), {r * 0.95f, r * 0.95f, r * 0.95f}, false};
    }
    // Reached by a value without a case above: a white ball with a stem and a leaf.
    return {kWhite, Vec3(r)};
}

MeshData BuildFruit(Fruit kind)
{
    const FruitLook look = LookOf(kind);
    MeshData fruit = shapes::Ellipsoid(look.Radii, art::Glossy(look.Skin), 16);
    if (look.HasTips) {
        for (const float side : {-1.0f, 1.0f}) {
            // For the lemon, with a half-length of 0.305, the tips are centred at 0.299, just
            // inside the skin, so that about half of each shows.
            fruit.Add(shapes::Sphere(0.05f, art::Glossy(look.Skin), 8), {{side * look.Radii.x * 0.98f, 0, 0}});
        }
        // A fruit with tips ends here and gets neither stem nor leaf, whatever HasLeaf says.
        return fruit;
    }
    const float top = look.Radii.y;
    // The stem starts 0.04 below the top of the skin, which leaves no gap where it meets the
    // curve.
    fruit.Add(shapes::Rod({{0, top - 0.04f, 0}, 0.018f}, {{0.02f, top + 0.09f, 0}, 0.014f}, kStem, 6));
    if (look.HasLeaf) {
        fruit.Add(shapes::Ellipsoid({0.09f, 0.018f, 0.045f}, kLeaf, 8), {{0.08f, top + 0.05f, 0}, {0, 0, 25}});
    }
    return fruit;
}

}  // namespace

Color FruitColor(Fruit kind)
{
    return LookOf(kind).Skin;
}

// The kind's number is in the name, so each kind has a mesh of its own to share between fruit and
// plaques.
Mesh FruitMesh(Fruit kind)
{
    return Mesh::Named("fruit " + std::to_string(static_cast<int>(kind)), [kind] { return BuildFruit(kind); });
}

MoveableObject& AddFruit(Node& parent, Fruit kind, Vec3 position, float yaw)
{
    Node& node = AddModel(parent, "Fruit", FruitMesh(kind), {position, {0, yaw, 0}}, {.Outline = 0.012f});
    // One radius serves each kind, so the longer lemon still rolls as a ball.
    node.Add<SphereCollider>(kFruitRadius).Bounciness = 0.3f;
    auto& body = node.Add<RigidBody>();
    body.Mass = kMass;
    body.AngularDrag = kAngularDrag;
    // The yard's hint looks this handler up on the fruit's own node to learn of a touch.
    node.Add<InputEventHandler>();
    auto& fruit = node.Add<MoveableObject>();
    // Must be the same number that AddCrate gives a crate for this kind, because
    // ReleaseCase::Accepts compares the two.
    fruit.FruitIndex = static_cast<int>(kind);
    // Picked up, it turns upright with its stem towards the camera's side, and a little to the right.
    fruit._correctRotation = {-20, 15, 0};
    return fruit;
}

}  // namespace game::matching_crates
