/*
 * Tests the scenery for cost and for its cheaper variants. One group draws or counts whole
 * backdrops; another builds a full and a reduced version of the same thing and compares faces,
 * bounds and paint; the last plays each effect and waits until it is gone. Where a mesh changes
 * with its share of the picture, MeshAt is asked directly, without drawing.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/window.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/testing/test_app.h"
#include "game/art/effects/effects.h"
#include "game/art/palette.h"
#include "game/art/scenery/backdrop.h"
#include "game/art/scenery/clouds.h"
#include "game/art/scenery/rocks.h"
#include "game/art/scenery/stage_camera.h"

namespace game::art {
namespace {

using namespace engine;

TEST(SceneryTest, BackdropsLeaveMostOfTheBudgetToTheGame)
{
    TestApp app;
    // Declared before the renderer, so it also outlives it: locals are destroyed in reverse order.
    const OffscreenContext context({180, 320});
    Renderer renderer;
    AddStageCamera(SceneRoot());
    for (const auto add : {AddHeavenBackdrop, AddHellBackdrop}) {
        Node& backdrop = add(SceneRoot(), {});
        app.Step();
        const RenderStats cost = renderer.DrawFrame();

        // The lower bound catches a backdrop that is hardly drawn at all, which would pass the
        // other two with ease.
        EXPECT_GT(cost.Triangles, 5'000) << backdrop.Name();
        EXPECT_LT(cost.Triangles, 45'000) << backdrop.Name();
        EXPECT_LT(cost.DrawCalls, 12) << backdrop.Name();
        // Leaves the scene with only the camera, so the next backdrop is measured by itself.
        backdrop.Destroy();
    }
}

TEST(SceneryTest, AHeavenBackdropLeavesOutTheCloudsRoundItsFloorOnlyWhenAsked)
{
    TestApp app;
    const auto cloudsOutside = [](const Stage& stage) {
        Node& backdrop = AddHeavenBackdrop(SceneRoot(), stage);
        // Looks at direct children only; clouds deeper down don't count.
        return std::ranges::count_if(backdrop.Children(),
                                     [](const Ref<Node>& child) { return child->Name() == "Cloud"; });
    };

    // Also guards the next check: if the nodes had another name, a count of 0 would prove nothing.
    EXPECT_GT(cloudsOutside({}), 0);
    EXPECT_EQ(cloudsOutside({.HasCloudsOutside = false}), 0);
}

TEST(SceneryTest, ACloudPlatformTurnsCoarseOnlyWhenAskedAndSmall)
{
    TestApp app;
    constexpr float kCoarseBelow = 0.1f;
    const auto cloudOf = [](Node& platform) -> const MeshRenderer& { return platform.Child(0).Get<MeshRenderer>(); };
    const MeshRenderer& plain = cloudOf(AddCloudPlatform(SceneRoot(), Vec3(0)));
    const MeshRenderer& coarse = cloudOf(AddCloudPlatform(SceneRoot(), Vec3(0), 1, kCoarseBelow));

    // Even at a tiny share the mesh stays the same, as no limit was asked for.
    EXPECT_EQ(plain.MeshAt(1e-4f), plain.Mesh);
    EXPECT_EQ(coarse.MeshAt(kCoarseBelow * 1.01f), coarse.Mesh);
    const Mesh& far = coarse.MeshAt(kCoarseBelow * 0.99f);
    // The next line compares two meshes, which is of use only if they differ.
    ASSERT_NE(far, coarse.Mesh);
    EXPECT_LT(far.Data().TriangleCount(), coarse.Mesh.Data().TriangleCount() / 2);
}

TEST(SceneryTest, ACoarseCloudFloorCoversTheSameGroundWithFarFewerFaces)
{
    TestApp app;
    constexpr Vec2 kSize{16, 24};
    const auto partsOf = [&](bool isCoarse) {
        // Without rims, which leaves tiles and hem to compare. Every call adds another floor, and
        // the two may lie on top of each other since nothing is drawn.
        return AddCloudFloor(SceneRoot(), Vec3(0), kSize, {.HasRims = false, .IsCoarse = isCoarse})
            .FindAllInChildren<MeshRenderer>();
    };
    const std::vector<Ref<MeshRenderer>> fine = partsOf(false);
    const std::vector<Ref<MeshRenderer>> coarse = partsOf(true);
    // The loop pairs the parts by index, so unequal lists must end the test here.
    ASSERT_EQ(fine.size(), coarse.size());

    std::size_t fineFaces = 0;
    std::size_t coarseFaces = 0;
    for (std::size_t i = 0; i < fine.size(); ++i) {
        // Tiles that end where their neighbours begin, and a hem that still runs round the edge.
        const Bounds want = fine[i]->Mesh.Data().ComputeBounds();
        const Bounds got = coarse[i]->Mesh.Data().ComputeBounds();
        EXPECT_LT(glm::distance(want.Min, got.Min), 0.1f) << fine[i]->Node().Name();
        EXPECT_LT(glm::distance(want.Max, got.Max), 0.1f) << fine[i]->Node().Name();
        EXPECT_EQ(fine[i]->Node().LocalPosition(), coarse[i]->Node().LocalPosition());
        fineFaces += fine[i]->Mesh.Data().TriangleCount();
        coarseFaces += coarse[i]->Mesh.Data().TriangleCount();
    }
    // The sum is over all parts, so one part may save less if others make up for it. The
    // multiplication comes first, as 6 / 10 in integers would be 0.
    EXPECT_LT(coarseFaces, fineFaces * 6 / 10);
}

TEST(SceneryTest, AMatteRockFloorIsTheSamePavementWithoutItsSheen)
{
    TestApp app;
    constexpr Vec2 kSize{5, 4};
    const auto pavementOf = [&](bool isMatte) {
        // Returns a copy of the mesh data, so the two floors can be compared vertex by vertex.
        return AddRockFloor(SceneRoot(), Vec3(0), kSize, isMatte).Find("Rock")->Get<MeshRenderer>().Mesh.Data();
    };
    const MeshData glossy = pavementOf(false);
    const MeshData matte = pavementOf(true);
    // The same size gives the same stones in the same order, as AddRockFloor uses a fixed seed;
    // hence the exact comparison of positions below.
    ASSERT_EQ(matte.Vertices.size(), glossy.Vertices.size());

    const float mostGloss =
        std::ranges::max(glossy.Vertices, {}, [](const Vertex& v) { return v.Paint.Gloss; }).Paint.Gloss;
    // The normal floor must have some sheen above matte, or the limit checked in the loop would
    // hold without any work.
    EXPECT_GT(mostGloss, Matte(kWhite).Gloss);
    for (std::size_t i = 0; i < matte.Vertices.size(); ++i) {
        EXPECT_EQ(matte.Vertices[i].Position, glossy.Vertices[i].Position);
        EXPECT_EQ(matte.Vertices[i].Paint.Albedo, glossy.Vertices[i].Paint.Albedo);
        EXPECT_LE(matte.Vertices[i].Paint.Gloss, Matte(kWhite).Gloss);
    }
}

TEST(SceneryTest, RocksTurnPlainFromAfarOnlyWhenAskedAndKeepTheirReach)
{
    TestApp app;
    constexpr float kPlainBelow = 0.05f;
    Node& kept = AddRockIsle(SceneRoot(), Vec3(0));
    Node& plain = AddRockIsle(SceneRoot(), Vec3(0));
    // The limit belongs to each renderer, so the other isle must keep its full meshes, although
    // both were built from the same arguments.
    PlainFromAfar(plain, kPlainBelow);
    for (const char* part : {"Rock", "Shore"}) {
        SCOPED_TRACE(part);
        const auto& asKept = kept.Find(part)->Get<MeshRenderer>();
        const auto& asPlain = plain.Find(part)->Get<MeshRenderer>();
        EXPECT_EQ(asKept.MeshAt(1e-4f), asKept.Mesh);
        EXPECT_EQ(asPlain.MeshAt(kPlainBelow * 1.01f), asPlain.Mesh);

        const Mesh& far = asPlain.MeshAt(kPlainBelow * 0.99f);
        ASSERT_NE(far, asPlain.Mesh);
        // Drops at least a third of the faces, for the rock and for its shore alike.
        EXPECT_LE(far.Data().TriangleCount(), asPlain.Mesh.Data().TriangleCount() * 2 / 3);
        const Vec3 reach = asPlain.Mesh.Data().ComputeBounds().Size();
        // Compares the sizes of the bounds, so the outline may shrink only slightly when the mesh
        // changes.
        EXPECT_LT(glm::distance(far.Data().ComputeBounds().Size(), reach), 0.1f);
    }
}

TEST(SceneryTest, EveryEffectPlaysWhereItIsAskedForAndClearsItselfAway)
{
    TestApp app;
    // Moved, turned and doubled on purpose: an effect that took on any of this would miss the
    // place checked below.
    Node& owner = SceneRoot().AddChild("Owner", {{5, 0, 0}, {0, 0, 90}, Vec3(2)});
    // With game time at a standstill, only an effect that really runs on unscaled time can play
    // and end.
    Time::SetScale(0);
    for (int effect = 0; effect <= static_cast<int>(Effect::FireTrail); ++effect) {
        PlayEffect(owner, static_cast<Effect>(effect), {1, 2, 3}, {.Mode = TimeMode::Unscaled});
        app.Step(5);
        const Node& node = owner.Child(0);

        EXPECT_TRUE(node.Child(0).Get<ParticleSystem>().IsPlaying()) << effect;
        // One up from the effect's origin must be one up in the world, from (1, 2, 3) to (1, 3,
        // 3). That checks place, turn and scale at once.
        EXPECT_LT(glm::distance(node.ToWorld(kUp), Vec3(1, 3, 3)), 1e-3f) << effect;
        // Must stop on failure, since the next round takes the owner's first child for its own
        // effect.
        ASSERT_TRUE(app.RunUntil([&] { return owner.ChildCount() == 0; }, 4)) << effect;
    }
}

}  // namespace
}  // namespace game::art
