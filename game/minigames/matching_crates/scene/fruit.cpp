#include <algorithm>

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
    return {kWhite, Vec3(r)};
}

MeshData BuildFruit(Fruit kind)
{
    const FruitLook look = LookOf(kind);
    MeshData fruit = shapes::Ellipsoid(look.Radii, art::Glossy(look.Skin), 16);
    if (look.HasTips) {
        for (const float side : {-1.0f, 1.0f}) {
            fruit.Add(shapes::Sphere(0.05f, art::Glossy(look.Skin), 8), {{side * look.Radii.x * 0.98f, 0, 0}});
        }
        return fruit;
    }
    const float top = look.Radii.y;
    fruit.Add(shapes::Rod({{0, top - 0.04f, 0}, 0.018f}, {{0.02f, top + 0.09f, 0}, 0.014f}, kStem, 6));
    if (look.HasLeaf) {
        fruit.Add(shapes::Ellipsoid({0.09f, 0.018f, 0.045f}, kLeaf, 8), {{0.08f, top + 0.05f, 0}, {0, 0, 25}});
    }
    return fruit;
}

/// A soft blue shadow on the bed under a fruit, in the space of the yard, which fades and spreads as the fruit is
/// lifted, so that the finger sees where it will land. A fruit that has gone off the bed, into a crate or over the
/// side, casts none here.
class FruitShadow : public Component {
public:
    static constexpr float kSize = 3.2f * kFruitRadius;
    /// The shade that each of its discs adds.
    static constexpr float kStrength = 0.15f;
    /// It falls a little towards the camera and the right, away from the sun, so that it shows beside the fruit.
    static constexpr Vec2 kOffset{0.06f, -0.13f};
    /// How high a fruit is lifted before its shadow has faded to its faintest.
    static constexpr float kFadeHeight = 2;
    static constexpr float kFaintest = 0.3f;
    static constexpr float kSpread = 0.25f;

    Ref<MoveableObject> Fruit;
    Ref<MeshRenderer> Patch;

private:
    void OnLateUpdate() override
    {
        if (!Fruit) {
            Node().Destroy();
            return;
        }
        // The shadows lie in the yard's own space, as the bed does.
        const Vec3 place = Node().Parent()->ToLocal(Fruit->Node().Position());
        const bool overBed = std::abs(place.x) < kBedHalfSize.x && std::abs(place.z - kBedMiddleZ) < kBedHalfSize.y;
        const float height = std::max(0.0f, place.y - kBedTop - kFruitRadius);
        const float lift = Clamp01(height / kFadeHeight);
        // It stays on the floor, clear of the walls, which it would otherwise darken.
        const Vec2 reach = kBedHalfSize - Vec2(kSize / 2);
        const float x = std::clamp(place.x + kOffset.x, -reach.x, reach.x);
        const float z = std::clamp(place.z + kOffset.y, kBedMiddleZ - reach.y, kBedMiddleZ + reach.y);
        Node().SetLocalPosition({x, kBedTop + 0.03f, z});
        Node().SetLocalScale(Vec3(kSize * (1 + kSpread * lift)));
        Patch->Material.Tint.a = Fruit->IsComplete() || !overBed ? 0 : kStrength * (1 - (1 - kFaintest) * lift);
    }
};

constexpr Color kShade = Rgb(0x18307A);

/// Flat discs of unit diameter and less in the xz plane, one over another, so that the shade that each adds deepens
/// towards the middle and the edge stays soft.
MeshData SoftDisc()
{
    constexpr float kRadii[] = {0.5f, 0.43f, 0.36f, 0.29f, 0.22f, 0.15f};
    MeshData disc;
    float lift = 0;
    for (const float radius : kRadii) {
        disc.Add(shapes::Disc(radius, art::Matte(kWhite), 20), {{0, lift, 0}});
        lift += 0.004f;
    }
    return disc;
}

}  // namespace

void AddFruitShadow(Node& parent, MoveableObject& fruit)
{
    Node& node =
        AddModel(parent, "FruitShadow", Mesh::Named("fruit shadow", SoftDisc), {.Scale = Vec3(FruitShadow::kSize)},
                 {.Shade = Shading::Unlit,
                  .Blend = Blending::Alpha,
                  .Tint = kShade,
                  .CastsShadow = false,
                  .IsDoubleSided = true});
    auto& shadow = node.Add<FruitShadow>();
    shadow.Fruit = fruit;
    shadow.Patch = node.Get<MeshRenderer>();
}

Color FruitColor(Fruit kind)
{
    return LookOf(kind).Skin;
}

Mesh FruitMesh(Fruit kind)
{
    return Mesh::Named("fruit " + std::to_string(static_cast<int>(kind)), [kind] { return BuildFruit(kind); });
}

MoveableObject& AddFruit(Node& parent, Fruit kind, Vec3 position, float yaw)
{
    Node& node = AddModel(parent, "Fruit", FruitMesh(kind), {position, {0, yaw, 0}}, {.Outline = 0.012f});
    node.Add<SphereCollider>(kFruitRadius).Bounciness = 0.3f;
    auto& body = node.Add<RigidBody>();
    body.Mass = kMass;
    body.AngularDrag = kAngularDrag;
    node.Add<InputEventHandler>();
    auto& fruit = node.Add<MoveableObject>();
    fruit.FruitIndex = static_cast<int>(kind);
    // Picked up, it turns upright with its stem towards the camera's side, and a little to the right.
    fruit._correctRotation = {-20, 15, 0};
    return fruit;
}

}  // namespace game::matching_crates
