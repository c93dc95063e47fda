#include "engine/render/frame/mesh_batch.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Side = MeshBatch::Side;

/// Triangles on the plane z = 0, all facing a viewer on -z, seen through a view that is the cube from -1 to 1.
class MeshBatchTest : public testing::Test {
protected:
    MeshBatchTest()
    {
        const std::vector<std::array<Vec2, 3>> corners = {
            {Vec2(-0.5f, -0.5f), Vec2(0.5f, -0.5f), Vec2(0, 0.5f)},  // in sight
            {Vec2(0.5f, 0), Vec2(1.5f, 0), Vec2(1, 0.5f)},           // across the right edge
            {Vec2(2, 0), Vec2(3, 0), Vec2(2.5f, 1)},                 // beyond the right edge
            {Vec2(-3, -0.1f), Vec2(3, -0.1f), Vec2(0, -3)},          // each corner beyond another edge
            {Vec2(0, 2), Vec2(1, 2), Vec2(0, 3)},                    // above
        };
        for (const auto& face : corners) {
            const auto first = static_cast<std::uint32_t>(_shape.Points.size());
            for (const Vec2& corner : face) {
                _shape.Points.push_back({.Position = Vec3(corner, 0)});
            }
            _shape.Faces.push_back({Vec4(0, 0, -1, 0), {first, first + 1, first + 2}});
        }
    }

    std::size_t FacesAdded(Vec4 viewer, Side side, const Mat4* worldToClip)
    {
        _batch.Clear();
        _batch.Add(_mesh, viewer, side, worldToClip);
        return _batch.Indices().size() / 3;
    }

    BakedMesh _shape;
    Material _look;
    PlacedMesh _mesh{&_shape, &_look};
    MeshBatch _batch;
    const Mat4 _cube{1};
    const Vec4 _front{0, 0, -10, 1};
    const Vec4 _behind{0, 0, 10, 1};
};

TEST_F(MeshBatchTest, LeavesOutOnlyTheFacesWhollyBeyondOneSideOfTheView)
{
    EXPECT_EQ(FacesAdded(_front, Side::Front, nullptr), 5);
    EXPECT_EQ(FacesAdded(_front, Side::Front, &_cube), 3);
    EXPECT_EQ(_batch.Vertices().size(), 9);  // the corners of the faces left out are not sent either
    for (const std::uint32_t corner : _batch.Indices()) {
        EXPECT_LT(corner, 9);
    }
    EXPECT_EQ(FacesAdded(_behind, Side::Back, &_cube), 3);
}

TEST_F(MeshBatchTest, AHullKeepsItsFacesOutOfSightSinceItIsPushedOutwards)
{
    EXPECT_EQ(FacesAdded(_behind, Side::Hull, &_cube), 5);
    EXPECT_EQ(FacesAdded(_front, Side::Hull, &_cube), 0);
}

}  // namespace
}  // namespace engine
