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

// The picture of the paving holds four columns and four rows of hexagons, which is a whole number of repeats.
constexpr int kPictureSide = 256;
constexpr int kStones = 4;
constexpr Vec2 kStoneStep{1.2f, 1.386f};
constexpr Vec2 kPictureSize = kStoneStep * float{kStones};
constexpr float kJointWidth = 0.045f;
constexpr float kBevelWidth = 0.13f;
constexpr Color kStone = engine::Rgb(0x5E4C8E);
constexpr Color kColdJoint = engine::Rgb(0x34204C);
constexpr Color kHotJoint = engine::Rgb(0xFF7A20);

/// The colour of the paving at a place on the floor.
Color PavingAt(Vec2 place)
{
    // The way to the nearest two middles tells how far it is to the joint between their stones.
    std::array<float, 2> nearest{1e9f, 1e9f};
    int stone = 0;
    for (int column = -1; column <= kStones + 1; ++column) {
        for (int row = -1; row <= kStones + 1; ++row) {
            const Vec2 offset =
                place - Vec2(column, static_cast<float>(row) + (column % 2 != 0 ? 0.5f : 0)) * kStoneStep;
            const float squared = glm::dot(offset, offset);
            if (squared < nearest[0]) {
                stone = (column + kStones) % kStones * kStones + (row + kStones) % kStones;
            }
            nearest = {std::min(nearest[0], squared), std::clamp(squared, nearest[0], nearest[1])};
        }
    }
    const float toJoint = (nearest[1] - nearest[0]) / (2 * kStoneStep.y);
    const float tone = engine::RandomGenerator(stone).Range(0.86f, 1.08f) *
                       engine::Lerp(1.14f, 1.0f, engine::SmoothStep(kBevelWidth * 0.7f, kBevelWidth, toJoint));
    // Lava shows in the joints, in patches that repeat with the picture.
    const Vec2 turn = place / kPictureSize * 360.0f;
    const float heat = engine::SinDegrees(turn.x + 40 * engine::SinDegrees(turn.y)) * engine::CosDegrees(turn.y);
    const Color joint = engine::Lerp(kColdJoint, kHotJoint, engine::SmoothStep(-0.1f, 0.7f, heat));
    return engine::Lerp(joint, kStone.Shaded(tone),
                        engine::SmoothStep(kJointWidth * 0.5f, kJointWidth * 1.5f, toJoint));
}

engine::Bitmap PaintPaving()
{
    return engine::Painter(kPictureSide, kPictureSide)
        .Wash([](Vec2 pixel) { return PavingAt((pixel / float{kPictureSide} + 0.5f) * kPictureSize); })
        .Finish();
}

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
            floor.Vertices.push_back({.Position = {place.x, 0, place.y}, .Uv = place / kPictureSize});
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

engine::Node& AddHoledFloor(engine::Node& parent, const Rect& area, const engine::Node& pit, float holeRadius)
{
    engine::Node& floor =
        AddModel(parent, "Floor", engine::Mesh::Dynamic(), {},
                 {.CastsShadow = false, .Picture = engine::Texture::Tiling("pit/paving", PaintPaving)});
    floor.Add<HoleCutter>(area, pit, holeRadius);
    return floor;
}

}  // namespace game::pit_and_portal
