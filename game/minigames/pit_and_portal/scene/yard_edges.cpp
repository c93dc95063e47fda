#include <array>
#include <cmath>
#include <string>

#include "engine/render/shapes.h"
#include "game/art/effects/effects.h"
#include "game/art/effects/glow.h"
#include "game/art/palette.h"
#include "game/art/props/remains.h"
#include "game/art/scenery/rocks.h"
#include "game/art/scenery/scenery.h"
#include "game/minigames/pit_and_portal/scene/pieces.h"

namespace game::pit_and_portal {
namespace {

using engine::Mat4;
using engine::Mesh;
using engine::MeshData;
using engine::Node;
using engine::Vec2;
using engine::Vec3;
namespace shapes = engine::shapes;

constexpr float kKerbSpacing = 1.15f;
constexpr float kKerbRadius = 0.72f;
/// From the floor's edge to the middles of the kerb's columns.
constexpr float kKerbSetback = 0.45f;
/// The kerb's columns stand this high above the floor, in a repeating but uneven order.
constexpr std::array kKerbTops{0.14f, 0.34f, 0.22f, 0.46f, 0.18f, 0.3f, 0.4f};
/// The far end stays low, for above it is the HUD.
constexpr float kFarKerbTop = 0.16f;

/// Along each side, every this many columns of the kerb holds a brazier, and iron chains hang between them.
constexpr int kBrazierEvery = 4;
constexpr float kBrazierTop = 0.95f;
constexpr float kBrazierFireScale = 1.15f;
constexpr float kBowlHeight = 0.42f;
/// Where the last chain on a side is made fast, on a low post at the far corner.
constexpr float kPostTop = 0.5f;
constexpr float kChainSag = 0.55f;
constexpr float kLinkPitch = 0.27f;

/// Behind the kerb on either side, taller columns at uneven heights, some with a heap of remains on top.
constexpr float kOuterSetback = 1.05f;
constexpr float kOuterSpacing = 1.3f;
constexpr float kOuterRadius = 0.8f;
constexpr std::array kOuterTops{0.7f, 1.35f, 0.95f, 1.6f, 0.55f, 1.2f, 0.85f, 1.45f};
constexpr int kHeapEvery = 3;
/// The last few of the outer columns stand low and bare, or they would reach up into the HUD.
constexpr int kLowAtFarEnd = 3;
constexpr float kFarOuterTop = 0.45f;
constexpr float kHeapScale = 1.6f;

/// A bowl of iron on a short stem, full of embers.
MeshData Bowl()
{
    MeshData bowl = shapes::Lathe({{0.16f, 0},
                                   {0.14f, 0.12f},
                                   {0.22f, 0.2f},
                                   {0.5f, kBowlHeight - 0.06f},
                                   {0.56f, kBowlHeight},
                                   {0.46f, kBowlHeight}},
                                  art::surfaces::kIron, 16);
    bowl.Add(shapes::Disc(0.47f, art::Glowing(art::colors::kLavaOrange, 0.8f), 16),
             {.Position = {0, kBowlHeight - 0.04f, 0}});
    return bowl;
}

/// A chain that hangs from one point to another `span` further along z, with its links turned alternately flat and
/// upright.
MeshData Chain(float span, float drop)
{
    const MeshData link = shapes::Ring(0.1f, 0.032f, art::surfaces::kIron, 10, 4);
    const int links = static_cast<int>(std::round(std::hypot(span, drop) / kLinkPitch));
    const auto heightAt = [span, drop](float z) {
        const float t = z / span;
        return -drop * t - kChainSag * 4 * t * (1 - t);
    };
    MeshData chain;
    for (int i = 0; i <= links; ++i) {
        const float z = span * static_cast<float>(i) / static_cast<float>(links);
        const float slope = (heightAt(z + 0.01f) - heightAt(z - 0.01f)) / 0.02f;
        Mat4 place = glm::translate(Mat4(1), Vec3(0, heightAt(z), z));
        place = glm::rotate(place, -std::atan(slope), Vec3(1, 0, 0));
        if (i % 2 != 0) {
            place = glm::rotate(place, glm::radians(90.0f), Vec3(0, 0, 1));
        }
        chain.Add(link, glm::scale(place, Vec3(1, 1, 1.5f)));
    }
    return chain;
}

void AddHeap(Node& parent, Vec3 top, int variant)
{
    constexpr std::array<Vec3, 4> kPlaces{Vec3{-0.2f, 0, -0.1f}, Vec3{0.22f, 0, 0.12f}, Vec3{0.05f, 0.2f, 0},
                                          Vec3{-0.1f, 0.02f, 0.3f}};
    for (int i = 0; i < std::ssize(kPlaces); ++i) {
        const bool isSkull = (i + variant) % 2 == 0;
        AddModel(parent, isSkull ? "Skull" : "Bone", isSkull ? art::SkullMesh() : art::BoneMesh(),
                 {.Position = top + kPlaces[i],
                  .Euler = {0, 70.0f * static_cast<float>(i + variant), 0},
                  .Scale = Vec3(kHeapScale)});
    }
}

class Edges {
public:
    Edges(Node& root, const engine::Rect& floor, float depth)
        : _root(root), _line{floor.Min - kKerbSetback, floor.Max + kKerbSetback}, _depth(depth)
    {
    }

    void Add()
    {
        const glm::ivec2 counts(_line.Size() / kKerbSpacing);
        for (const float side : {0.0f, 1.0f}) {
            for (int i = 0; i <= counts.y; ++i) {
                const float along = static_cast<float>(i) / static_cast<float>(counts.y);
                const Vec2 place = _line.At({side, along});
                if (i == counts.y) {
                    AddColumn(place, kPostTop);
                } else if (i % kBrazierEvery == 0) {
                    AddBrazier(place);
                    AddChainFrom(place, std::min(i + kBrazierEvery, counts.y), counts.y, side);
                } else {
                    AddColumn(place, KerbTop());
                }
            }
            for (int i = 1; i < counts.x; ++i) {
                AddColumn(_line.At({static_cast<float>(i) / static_cast<float>(counts.x), side}),
                          side == 0 ? KerbTop() : kFarKerbTop);
            }
            AddOuterRow(side);
        }
    }

private:
    float KerbTop() { return kKerbTops[static_cast<std::size_t>(_variant) % kKerbTops.size()]; }

    /// Only the kerb casts shadows: those of the rest fall on the lava and on the columns' own far sides.
    Node& AddColumn(Vec2 place, float top, float radius = kKerbRadius, bool castsShadow = true)
    {
        return AddModel(_root, "Kerb", art::RockMesh(radius, _depth + top, ++_variant % 4),
                        {.Position = {place.x, top, place.y}}, {.CastsShadow = castsShadow});
    }

    void AddBrazier(Vec2 place)
    {
        Node& column = AddColumn(place, kBrazierTop);
        AddModel(column, "Brazier", Mesh::Named("pit/brazier", Bowl));
        art::AddEffect(column, art::Effect::Fire, engine::kUp * kBowlHeight, {.Scale = kBrazierFireScale});
        art::AddGlow(column, engine::kUp * (kBowlHeight + 0.4f), 2.6f, art::colors::kLavaOrange.WithAlpha(0.4f));
    }

    /// From the brazier at this place to the next one along the side, or to the post at its far end.
    void AddChainFrom(Vec2 place, int to, int count, float side)
    {
        const float span = _line.At({side, static_cast<float>(to) / static_cast<float>(count)}).y - place.y;
        const float drop = to == count ? kBrazierTop - kPostTop : 0;
        const std::string name = "pit/chain-" + std::to_string(static_cast<int>(std::round(span * 100))) + "-" +
                                 std::to_string(static_cast<int>(std::round(drop * 100)));
        AddModel(_root, "Chain", Mesh::Named(name, [span, drop] { return Chain(span, drop); }),
                 {.Position = {place.x, kBrazierTop + kBowlHeight - 0.05f, place.y}});
    }

    void AddOuterRow(float side)
    {
        const float x = side == 0 ? _line.Min.x - kOuterSetback : _line.Max.x + kOuterSetback;
        const int count = static_cast<int>(_line.Size().y / kOuterSpacing);
        for (int i = 0; i <= count; ++i) {
            const bool isFar = i > count - kLowAtFarEnd;
            const float top = isFar ? kFarOuterTop : kOuterTops[static_cast<std::size_t>(i) % kOuterTops.size()];
            const Vec2 place{x, _line.Min.y + static_cast<float>(i) * kOuterSpacing};
            AddColumn(place, top, kOuterRadius, false);
            if (!isFar && i % kHeapEvery == 1) {
                AddHeap(_root, {place.x, top, place.y}, i);
            }
        }
    }

    Node& _root;
    engine::Rect _line;
    float _depth;
    int _variant = 0;
};

}  // namespace

void AddYardEdges(Node& root, const engine::Rect& floor, float depth)
{
    // The yard's frame, not its play: when the camera closes in at the win, the far edge stands behind the HUD.
    Node& yard = root.AddChild("Yard");
    yard.Add<art::Scenery>();
    Edges(yard, floor, depth).Add();
}

}  // namespace game::pit_and_portal
