#include "game/art/scenery/scenery.h"
#include "game/minigames/pit_and_portal/scene/pieces.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/painter.h"
#include "game/art/palette.h"

namespace game::pit_and_portal {
namespace {

using engine::Color;
using engine::MeshData;
using engine::Rect;
using engine::Vec2;
using engine::Vec3;

constexpr int kPointsPerEdge = 12;

// The paving is painted once over the whole floor, so that its heat can follow the floor's edges and its heaved stones.
constexpr float kPixelsPerUnit = 48;
constexpr float kJointWidth = 0.045f;
constexpr float kBevelWidth = 0.13f;
constexpr Color kStone = engine::Rgb(0x5E4C8E);
/// Stone near the heat, which reddens as the basalt beside lava does.
constexpr Color kWarmStone = engine::Rgb(0x8A4C86);
constexpr Color kColdJoint = engine::Rgb(0x34204C);
constexpr Color kHotJoint = engine::Rgb(0xFF7A20);
constexpr Color kWhiteHotJoint = engine::Rgb(0xFFC850);
/// How much wider than a cold joint the hottest is.
constexpr float kHotWidening = 1.3f;
/// The joints glow this far in from the floor's edges, where the lava is near.
constexpr float kEdgeHeat = 1.8f;
/// And this far round a heaved stone's middle, where the lava shows through its broken bed.
constexpr float kHotSpotHeat = 1.7f;
/// The wandering patches of heat that lie over the rest, as long as this across.
constexpr Vec2 kPatchSize{4.8f, 5.5f};

struct Paving {
    Rect Area;
    std::vector<Vec2> HotSpots;

    float HeatAt(Vec2 place) const
    {
        const Vec2 turn = place / kPatchSize * 360.0f;
        float heat = engine::SmoothStep(
            0.1f, 0.8f, engine::SinDegrees(turn.x + 40 * engine::SinDegrees(turn.y)) * engine::CosDegrees(turn.y));
        const Vec2 inside = glm::min(place - Area.Min, Area.Max - place);
        heat = std::max(heat, engine::SmoothStep(kEdgeHeat, 0.2f, std::min(inside.x, inside.y)));
        for (const Vec2& spot : HotSpots) {
            heat = std::max(heat, engine::SmoothStep(kHotSpotHeat, 0.5f, glm::distance(place, spot)));
        }
        return heat;
    }

    /// The colour of the paving at a place on the floor.
    Color At(Vec2 place) const
    {
        // The way to the nearest two middles tells how far it is to the joint between their stones.
        std::array<float, 2> nearest{1e9f, 1e9f};
        glm::ivec2 stone{0};
        const int middleColumn = static_cast<int>(std::round(place.x / kPavingStep.x));
        for (int column = middleColumn - 1; column <= middleColumn + 1; ++column) {
            const float shift = column % 2 != 0 ? 0.5f : 0;
            const int middleRow = static_cast<int>(std::round(place.y / kPavingStep.y - shift));
            for (int row = middleRow - 1; row <= middleRow + 1; ++row) {
                const Vec2 offset = place - Vec2(column, static_cast<float>(row) + shift) * kPavingStep;
                const float squared = glm::dot(offset, offset);
                if (squared < nearest[0]) {
                    stone = {column, row};
                }
                nearest = {std::min(nearest[0], squared), std::clamp(squared, nearest[0], nearest[1])};
            }
        }
        const float toJoint = (nearest[1] - nearest[0]) / (2 * kPavingStep.y);
        const auto seed = static_cast<std::uint64_t>((stone.x + 1000) * 2003 + stone.y + 1000);
        const float heat = HeatAt(place);
        const float glowOnStone = heat * (1 - engine::SmoothStep(0, kBevelWidth * 2.5f, toJoint));
        const float tone = engine::RandomGenerator(seed).Range(0.86f, 1.08f) *
                           engine::Lerp(1.14f, 1.0f, engine::SmoothStep(kBevelWidth * 0.7f, kBevelWidth, toJoint));
        const Color face = engine::Lerp(kStone, kWarmStone, glowOnStone * 0.7f).Shaded(tone);
        const Color joint =
            engine::Lerp(engine::Lerp(kColdJoint, kHotJoint, heat), kWhiteHotJoint,
                         engine::SmoothStep(0.6f, 1, heat) * engine::SmoothStep(kJointWidth, 0, toJoint));
        const float width = kJointWidth * (1 + kHotWidening * heat);
        return engine::Lerp(joint, face, engine::SmoothStep(width * 0.5f, width * 1.5f, toJoint));
    }

    engine::Bitmap Paint() const
    {
        const glm::ivec2 size(Area.Size() * kPixelsPerUnit);
        const Vec2 half = Vec2(size) / 2.0f;
        return engine::Painter(size.x, size.y)
            .Wash([this, half](Vec2 pixel) { return At(Area.At((pixel + half) / (2.0f * half))); })
            .Finish();
    }
};

/// A band of triangles between the hole and the floor's edge. The picture is laid by place, so it never moves.
MeshData FloorRound(const Rect& area, Vec2 hole, float radius)
{
    const std::array<Vec2, 4> corners{area.At({0, 0}), area.At({1, 0}), area.At({1, 1}), area.At({0, 1})};
    std::vector<Vec2> outline;
    for (std::size_t edge = 0; edge < corners.size(); ++edge) {
        const Vec2 from = corners[edge];
        const Vec2 to = corners[(edge + 1) % corners.size()];
        // Cut at even angles round the hole; even steps along a near edge would leave the hole a flat side.
        const Vec2 first = engine::Normalized(from - hole);
        const float sweep = engine::AngleBetween({first, 0}, {to - hole, 0});
        const Vec2 inward{from.y - to.y, to.x - from.x};
        for (int i = 0; i < kPointsPerEdge; ++i) {
            const Vec2 ray =
                engine::AngleAxis(sweep * static_cast<float>(i) / kPointsPerEdge, engine::kForward) * Vec3(first, 0);
            outline.push_back(hole + ray * glm::dot(from - hole, inward) / glm::dot(ray, inward));
        }
    }

    MeshData floor;
    for (const Vec2& point : outline) {
        for (const Vec2& place : {hole + engine::Normalized(point - hole) * radius, point}) {
            floor.Vertices.push_back({.Position = {place.x, 0, place.y}, .Uv = (place - area.Min) / area.Size()});
        }
    }
    const auto count = static_cast<std::uint32_t>(floor.Vertices.size());
    for (std::uint32_t i = 0; i < count; i += 2) {
        floor.AddTriangle(i, i + 1, (i + 3) % count);
        floor.AddTriangle(i, (i + 3) % count, (i + 2) % count);
    }
    return floor;
}

/// Cuts the floor anew whenever the pit has moved.
class HoleCutter : public engine::Component {
public:
    HoleCutter(const Rect& area, const engine::Node& pit, float radius) : _area(area), _pit(pit), _radius(radius) {}

protected:
    void OnEnable() override { OnLateUpdate(); }

private:
    void OnLateUpdate() override
    {
        const Vec3 hole{_pit->Position().x, _pit->Position().z, _radius * _pit->LocalScale().x};
        if (std::exchange(_hole, hole) != hole) {
            Node().Get<engine::MeshRenderer>().Mesh.Rebuild(
                [area = _area, hole] { return FloorRound(area, hole, hole.z); });
        }
    }

    Rect _area;
    engine::Ref<const engine::Node> _pit;
    float _radius;
    /// Its x, z and radius as last cut.
    Vec3 _hole{0};
};

}  // namespace

engine::Node& AddHoledFloor(engine::Node& parent, const Rect& area, const engine::Node& pit, float holeRadius,
                            const std::vector<Vec2>& hotSpots)
{
    engine::Node& floor = AddModel(
        parent, "Floor", engine::Mesh::Dynamic(), {},
        {.CastsShadow = false, .Picture = engine::Texture::Tiling("pit/paving", [paving = Paving{area, hotSpots}] {
                                   return paving.Paint();
                               })});
    floor.Add<HoleCutter>(area, pit, holeRadius);
    // The ground: when the camera closes in at the win, its far side stands behind the HUD.
    floor.Add<art::Scenery>();
    return floor;
}

}  // namespace game::pit_and_portal
