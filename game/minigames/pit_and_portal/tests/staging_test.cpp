/*
 * Checks what the scene shows around the rules: figures gathering in heaven, things on the floor
 * that vanish under the pit and come back, and stones kept clear of the demons. The tests find
 * their subjects by node name among the children of the opening manager's node, so renaming
 * "Heaven", "Remains" or "Heaved" in the scene breaks them. Each also makes sure that it found
 * something to check.
 */
#include <algorithm>

#include "engine/testing/near.h"
#include "engine/ui/input.h"
#include "game/art/characters/figure.h"
#include "game/minigames/pit_and_portal/layouts.h"
#include "game/minigames/pit_and_portal/pit_and_portal.h"
#include "game/minigames/pit_and_portal/rules/hell_pit.h"
#include "game/minigames/pit_and_portal/rules/opening.h"
#include "game/minigames/pit_and_portal/rules/opening_manager.h"
#include "game/minigames/pit_and_portal/scene/pieces.h"
#include "game/minigames/pit_and_portal/tests/pit_play_test.h"

namespace game::pit_and_portal {
namespace {

using engine::Node;
using engine::TouchFeed;
using engine::Vec2;
using engine::Vec3;

class Staging : public PitPlayTest {
protected:
    Node& Root() { return Find<OpeningManager>().Node(); }
};

TEST_F(Staging, EveryAngelTakenCheersOnceOnHeavensCloud)
{
    StartLevel("AHb");
    const engine::Ref<Node> heaven(Root().Find("Heaven"));
    ASSERT_TRUE(heaven);
    // Filled in by the Cleared handler, so the figures are counted at the moment the crowd is used
    // up. Heaven starts with none, and a figure added twice for one angel would push the count
    // over the crowd's size.
    std::size_t choir = 0;
    Find<OpeningManager>().Cleared.Add(&engine::SceneRoot(),
                                       [&] { choir = heaven->FindAllInChildren<art::Figure>().size(); });
    EXPECT_TRUE(heaven->FindAllInChildren<art::Figure>().empty());
    EXPECT_TRUE(PlayLevel());
    EXPECT_EQ(choir, AngelCrowds()[1].size());
}

// Both the remains strewn on the floor and the paving stones heaved up out of it.
TEST_F(Staging, WhatThePitSwallowsFromTheFloorLiesAgainAsItWasOnceItHasMovedOn)
{
    for (const std::string kind : {"Remains", "Heaved"}) {
        SCOPED_TRACE(kind);
        StartLevel("ACa");
        const Vec3 start = Find<Opening>().Node().Position();
        std::vector<engine::Ref<Node>> lying;
        for (const engine::Ref<Node>& child : Root().Children()) {
            const Vec3 place = child->Position();
            // Only things within the pit's reach count, as the finger could never bring it over
            // the others.
            if (child->Name() == kind && HellPitBehaviour::kReach.Contains({place.x, place.z})) {
                lying.push_back(child);
            }
        }
        ASSERT_FALSE(lying.empty());
        // The one farthest from the pit that it can reach, which nothing has disturbed yet.
        const engine::Ref<Node> thing = *std::ranges::max_element(
            lying, {}, [&](const engine::Ref<Node>& each) { return glm::distance(each->Position(), start); });
        // Compared at the end with the model's own position, so the model has to rest exactly at
        // the origin of the thing that holds it.
        const Vec3 home = thing->Position();
        const Node& model = thing->Child(0);
        const Vec3 size = model.LocalScale();
        ASSERT_TRUE(model.IsActiveSelf());

        TouchFeed::Press(0, kPress);
        TouchFeed::Move(0, kPress + Vec2(home.x - start.x, home.z - start.z) / Opening::kTravel * kScreen);
        App().Run(1.5);
        EXPECT_FALSE(model.IsActiveSelf());

        // Nothing comes back while the pit is still over the place.
        constexpr int kFiveSeconds = 300;
        // Looks after every single frame, because a model that flickered into view for one frame
        // would go unnoticed in a check at the end.
        int shownFrames = 0;
        for (int frame = 0; frame < kFiveSeconds; ++frame) {
            App().Step(1);
            shownFrames += model.IsActiveSelf() ? 1 : 0;
        }
        EXPECT_EQ(shownFrames, 0);

        // The finger is back where it went down, which sends the pit back to its start and away
        // from the thing.
        TouchFeed::Move(0, kPress);
        App().Run(5);
        TouchFeed::Release(0);
        EXPECT_TRUE(model.IsActiveSelf());
        EXPECT_TRUE(engine::Near(model.Position(), home));
        EXPECT_TRUE(engine::Near(model.LocalScale(), size));
    }
}

TEST_F(Staging, NoHeavedStoneStandsWhereADemonOfAnyCrowdStands)
{
    StartLevel("ACa");
    // A stone's radius and a demon's foot.
    constexpr float kClearance = 0.7f + kFootRadius;
    // Without this count the test would pass when no stone was found at all.
    int stones = 0;
    for (const engine::Ref<Node>& child : Root().Children()) {
        if (child->Name() != "Heaved") {
            continue;
        }
        ++stones;
        const Vec2 place{child->Position().x, child->Position().z};
        // One level supplies the stones, but they are measured against the crowds of all the demon
        // layouts.
        for (const CrowdLayout& crowd : DemonCrowds()) {
            for (const Vec2& feet : crowd) {
                EXPECT_GT(glm::distance(place, feet), kClearance) << place.x << ", " << place.y;
            }
        }
    }
    EXPECT_GT(stones, 0);
}

}  // namespace
}  // namespace game::pit_and_portal
