/*
 * Blends a three-vertex string towards a pulled copy of itself and reads the resulting mesh back.
 * Setting a weight is followed by asking the mesh for its data, which must already show the new
 * shape. Weights run from 0 to 100, and the string's ends and indices must stay as they were.
 */
#include "engine/render/blend_shape_renderer.h"

#include <gtest/gtest.h>

#include "engine/testing/test_app.h"

namespace engine {
namespace {

/// A straight string of two corners, whose target pulls its middle back by one unit along -z.
MeshData String(float pull)
{
    MeshData string;
    string.Vertices = {
        {.Position = {-1, 0, 0}}, {.Position = {0, 0, -pull}, .Normal = {0, 0, -1}}, {.Position = {1, 0, 0}}};
    string.Indices = {0, 1, 2};
    return string;
}

TEST(BlendShapeRenderer, BendsByItsWeightWhenNextDrawnAndStaysWithinTheShapes)
{
    const TestApp app;
    auto& bow = SceneRoot().AddChild("Bow").Add<BlendShapeRenderer>(String(0), String(1));
    EXPECT_FLOAT_EQ(bow.Mesh.Data().Vertices[1].Position.z, 0);

    struct Case {
        float Weight;
        float Pulled;
    };
    // A weight of 40 moves the middle 0.4 of the one-unit pull; 250 counts as 100 and -5 as 0.
    for (const Case& each : {Case{40, -0.4f}, Case{100, -1}, Case{250, -1}, Case{-5, 0}}) {
        SCOPED_TRACE(each.Weight);
        bow.SetWeight(each.Weight);
        const MeshData& drawn = bow.Mesh.Data();
        EXPECT_FLOAT_EQ(drawn.Vertices[1].Position.z, each.Pulled);
        EXPECT_FLOAT_EQ(drawn.Vertices[0].Position.x, -1);
        EXPECT_NEAR(glm::length(drawn.Vertices[1].Normal), 1, 1e-5f);
        EXPECT_EQ(drawn.Indices.size(), 3U);
    }
    // The last case set -5, so the stored weight itself is held to the range, not just the shape.
    EXPECT_FLOAT_EQ(bow.Weight(), 0);
}

TEST(BlendShapeRenderer, RefusesATargetOfOtherCorners)
{
    const TestApp app;
    MeshData shorter = String(1);
    // Two vertices cannot be paired with the base's three.
    shorter.Vertices.pop_back();
    EXPECT_THROW(SceneRoot().AddChild("Bow").Add<BlendShapeRenderer>(String(0), shorter), std::invalid_argument);
}

}  // namespace
}  // namespace engine
