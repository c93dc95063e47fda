#include "engine/render/frame/mesh_cache.h"

#include <gtest/gtest.h>

#include <fmt/core.h>
#include <atomic>
#include <memory>

#include "engine/render/mesh.h"
#include "engine/testing/test_app.h"

namespace engine {
namespace {

/// A named mesh, as a level's scenery is, that counts the times it is built.
Mesh CountedMesh(const std::string& name, const std::shared_ptr<std::atomic<int>>& builds)
{
    return Mesh::Named(name, [builds] {
        ++*builds;
        MeshData data;
        data.Vertices.resize(3);
        data.Vertices[1].Position = Vec3(1, 0, 0);
        data.Vertices[2].Position = Vec3(0, 1, 0);
        data.Indices = {0, 1, 2};
        return data;
    });
}

// The asset library keeps a named mesh alive after its level has gone, so the cache cannot wait for the last handle
// to go: it must let go of what has not been drawn for a while, yet keep what is drawn now and then.
TEST(MeshCache, ForgetsAMeshNotDrawnForAWhileAndBakesItAgainWhenItComesBack)
{
    const TestApp app;
    struct Case {
        int FramesAway;
        int Builds;
    };
    for (const Case& each : {Case{2, 1}, Case{600, 2}}) {
        SCOPED_TRACE(each.FramesAway);
        MeshCache cache;
        const auto builds = std::make_shared<std::atomic<int>>(0);
        const Mesh left = CountedMesh(fmt::format("left behind {}", each.FramesAway), builds);
        const Mesh drawn =
            CountedMesh(fmt::format("drawn throughout {}", each.FramesAway), std::make_shared<std::atomic<int>>(0));
        cache.Request(left);
        cache.EndFrame();
        for (int frame = 0; frame < each.FramesAway; ++frame) {
            cache.Request(drawn);
            cache.EndFrame();
        }

        const BakedMesh& baked = cache.Request(left);
        cache.BuildRequested();
        EXPECT_EQ(*builds, each.Builds);
        EXPECT_EQ(baked.Faces.size(), 1U);
        cache.EndFrame();
    }
}

}  // namespace
}  // namespace engine
