#include "engine/physics/collider.h"
#include "game/art/characters/attributes.h"
#include "game/art/effects/effects.h"
#include "game/art/palette.h"
#include "game/minigames/wing_sort/scene/pieces.h"

namespace game::wing_sort {
namespace {

using namespace engine;

constexpr float kLookScale = 0.56f;
/// The middle of a wing as it is built, reaching along +x and up.
constexpr Vec2 kWingMiddle{0.6f, 0.28f};
constexpr Vec3 kColliderSize{0.66f, 0.1f, 0.44f};
constexpr float kRestHeight = 0.08f;
constexpr float kLayerHeight = 0.16f;
/// Heavy enough that the nozzle's pull and the push of the release do not throw it through the nozzle or the floor.
constexpr float kMass = 5;
constexpr float kDrag = 0.5f;
constexpr float kPuffScale = 0.5f;

/// The wings are what the player hunts for on the table, so they outshine it: the feathers glow softly, and the skin
/// of a bat's wing burns a little from within.
constexpr float kFeatherGlow = 0.45f;
constexpr float kSkinGlow = 0.3f;
/// A rim of fire round a bat's wing: the same wing a little larger, lit from within, just under it.
constexpr float kRimScale = 1.2f;
/// How far behind the wing's face the rim lies, along the wing's thickness.
constexpr float kRimDepth = 0.04f;
constexpr Color kRimLight = Rgb(0xFF9A3C);

/// An angel's white wing.
Mesh AngelWingMesh()
{
    return Mesh::Named("sorted angel wing", [] {
        MeshData wing = art::SmallWingMesh(art::WingStyle::Feathered, false).Data();
        return wing.Edit([](Vertex& vertex) { vertex.Paint.Emission = std::max(vertex.Paint.Emission, kFeatherGlow); });
    });
}

/// A bat's wing in the devil's red and black, on its rim of fire.
Mesh DevilWingMesh()
{
    return Mesh::Named("devil wing", [] {
        const MeshData bat = art::WingMesh(art::WingStyle::Bat, false, art::Detail::Middle).Data();
        MeshData wing = MeshData(bat).Edit([](Vertex& vertex) {
            const bool isSkin = glm::distance(vertex.Paint.Albedo.ToVec3(), art::colors::kViolet.ToVec3()) < 0.2f;
            vertex.Paint = isSkin ? Surface{Rgb(0xE0202E), 0.4f, 0, kSkinGlow} : Surface{Rgb(0x2A0C1C), 0.5f};
        });
        // Only the rim's edge shows round the wing, in one flat light, so a coarse copy does: a fifth of the triangles.
        MeshData rim =
            MeshData(art::WingMesh(art::WingStyle::Bat, false, art::Detail::Crowd).Data()).Edit([](Vertex& vertex) {
                vertex.Paint = art::Glowing(kRimLight);
            });
        // Grown about the wing's middle, so that it shows all round.
        const Vec3 grown = Vec3(kWingMiddle, 0) * (1 - kRimScale);
        return wing.Add(rim, {.Position = grown + Vec3(0, 0, kRimDepth), .Scale = Vec3(kRimScale)});
    });
}

Mesh LookOf(SortableTypes kind)
{
    return kind == SortableTypes::LeftArea ? AngelWingMesh() : DevilWingMesh();
}

WingSortObjectsController& AddWing(const Table& table, Node& area, const WingPlace& place)
{
    const float height = kRestHeight + kLayerHeight * static_cast<float>(place.Layer);
    Node& node = area.AddChild(place.Kind == SortableTypes::LeftArea ? "AngelWing" : "DevilWing",
                               {.Position = {place.Spot.x, height, place.Spot.y}, .Euler = {0, place.Turn, 0}});
    AddModel(node, "Look", LookOf(place.Kind),
             {.Position = Vec3(-kWingMiddle.x, 0, kWingMiddle.y) * kLookScale,
              .Euler = {90, 0, 0},
              .Scale = Vec3(kLookScale)},
             {.IsDoubleSided = true});

    auto& body = node.Add<RigidBody>();
    body.Mass = kMass;
    body.Drag = kDrag;
    auto& wing = node.Add<WingSortObjectsController>();
    wing.InitialType = place.Kind;
    wing.isLeft = place.Kind == SortableTypes::LeftArea;
    wing._body = body;
    wing._collider = node.Add<BoxCollider>(kColliderSize);
    wing.Level = table.Level;

    Node& root = table.Root;
    wing.FlewBack.Add(
        &wing, [&root, &node] { art::PlayEffect(root, art::Effect::Puff, node.Position(), {.Scale = kPuffScale}); });
    return wing;
}

}  // namespace

void AddWings(const Table& table, const TableLayout& layout)
{
    Node& area = table.Root.AddChild("Heap");
    LevelAreas& heap = table.Level._areas.emplace_back();
    for (const WingPlace& place : layout.Wings) {
        heap._objectsList.emplace_back(AddWing(table, area, place));
    }
}

}  // namespace game::wing_sort
