/*
 * Builds a small scene for each case and checks which boxes the watch reports as standing in the
 * HUD's band. Every case boots its own app, so no box from an earlier one is in view. The watch
 * looks twice at the same still scene, then hands over what it gathered.
 */
#include "tools/playtest/hud_band.h"

#include <gtest/gtest.h>

#include "engine/core/screen.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "engine/testing/test_app.h"
#include "game/art/scenery/scenery.h"

namespace playtest {
namespace {

using engine::Vec3;

struct Case {
    const char* Name;
    Vec3 Position;
    float Size = 1.5f;
    bool IsScenery = false;
    bool Seen = false;
};

/// The camera stands at the origin looking along +z; ten units ahead the band begins a little above two units up.
TEST(HudBandWatch, SeesOnlyThePlayInTheTopFifthOfTheScreen)
{
    // The far box differs from the first in distance more than in looks: 11 / 40 matches a height
    // of 2.75 at ten units, and 6 / 40 a size of 1.5. The second is centred below the band, but
    // its top is at 1.6 + 0.75 = 2.35.
    const Case cases[] = {
        {.Name = "in the band", .Position = {0, 2.8f, 10}, .Seen = true},
        {.Name = "reaching up into it", .Position = {0, 1.6f, 10}, .Seen = true},
        {.Name = "below it", .Position = {0, 0, 10}},
        {.Name = "off the side of the screen", .Position = {9, 2.8f, 10}},
        {.Name = "behind the camera", .Position = {0, 2.8f, -10}},
        {.Name = "scenery", .Position = {0, 2.8f, 10}, .IsScenery = true},
        {.Name = "far off", .Position = {0, 11, 40}, .Size = 6},
        {.Name = "too small to be more than the road ahead", .Position = {0, 2.8f, 10}, .Size = 0.3f},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Name);
        engine::TestApp app;
        engine::Screen::SetResolution({540, 960});
        auto& camera = engine::SceneRoot().AddChild("Camera").Add<engine::Camera>();
        engine::Node& holder = engine::SceneRoot().AddChild("Holder");
        // The mark goes on the parent, not on the box itself, so the watch has to heed it for
        // children too.
        if (each.IsScenery) {
            holder.Add<game::art::Scenery>();
        }
        const engine::Mesh box = engine::Mesh::Named(fmt::format("test box {}", each.Size), [size = each.Size] {
            return engine::shapes::Box(Vec3(size), 0, {});
        });
        engine::AddModel(holder, "Box", box, {.Position = each.Position});
        app.Step();

        HudBandWatch watch;
        watch.Look(camera, 1);
        watch.Look(camera, 2);
        const std::vector<Intrusion> seen = watch.Take();
        // Two looks at one box must merge into a single intrusion spanning both. A wrong count
        // ends the whole test here, before `seen[0]` is read.
        ASSERT_EQ(seen.size(), each.Seen ? 1U : 0U);
        if (each.Seen) {
            EXPECT_EQ(seen[0].Path, "Scene/Holder/Box");
            EXPECT_EQ(seen[0].From, 1);
            EXPECT_EQ(seen[0].To, 2);
            EXPECT_GT(seen[0].Reach, HudBandWatch::kBandBottom);
            // Taking empties the watch, so an intrusion is handed over once.
            EXPECT_TRUE(watch.Take().empty());
        }
    }
}

}  // namespace
}  // namespace playtest
