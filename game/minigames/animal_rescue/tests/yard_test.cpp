#include <gtest/gtest.h>

#include <algorithm>

#include "game/minigames/animal_rescue/layouts.h"
#include "game/minigames/animal_rescue/tests/yard_search.h"

namespace game::animal_rescue {
namespace {

TEST(Yards, AreShutAtFirstAndHaveNoDeadEnd)
{
    for (std::size_t index = 0; index < YardLayouts().size(); ++index) {
        SCOPED_TRACE(index);
        const YardLayout& layout = YardLayouts()[index];
        EXPECT_FALSE(IsWayOut(layout));
        for (const YardLayout& reached : ReachableYards(layout)) {
            EXPECT_TRUE(ShortestWayOut(reached).has_value()) << "a yard from which the pig cannot be freed";
        }
    }
}

TEST(Yards, GrowHarderAndHintAtAFirstSlide)
{
    std::size_t fewest = 0;
    for (const YardLayout& layout : YardLayouts()) {
        const std::vector<Slide> way = ShortestWayOut(layout).value();
        EXPECT_GT(way.size(), fewest);
        fewest = way.size();
        // Some slide of the hinted block leaves a way out one slide shorter.
        const bool hinted = std::ranges::any_of(std::vector{1, -1}, [&](int direction) {
            const std::optional<YardLayout> after = AfterSlide(layout, {layout.HintBlock, direction});
            return after && ShortestWayOut(*after).value_or(way).size() + 1 == way.size();
        });
        EXPECT_TRUE(hinted);
    }
}

TEST(Yards, SlideAsFarAsTheNextBlockOrTheEdge)
{
    // ..1.
    // 0...
    // .P..
    const YardLayout yard{{1, 0}, {{{0, 1}, BlockOrientation::Horizontal, 2}, {{2, 2}, BlockOrientation::Vertical, 1}}};
    struct Case {
        Slide Move;
        std::optional<Cell> Start;
    };
    const Case cases[] = {
        {{0, 1}, Cell{2, 1}},     // to the right edge
        {{0, -1}, std::nullopt},  // already at the left edge
        {{1, -1}, Cell{2, 0}},    // down to the bottom
        {{1, 1}, Cell{2, 4}},     // up to the top
    };
    for (const Case& test : cases) {
        const std::optional<YardLayout> after = AfterSlide(yard, test.Move);
        ASSERT_EQ(after.has_value(), test.Start.has_value());
        if (after) {
            EXPECT_EQ(after->Blocks.at(static_cast<std::size_t>(test.Move.Block)).Start, *test.Start);
        }
    }
    // A bale under the pig stops at the pig, and one in its column above it meets the gate and stays.
    const YardLayout column{{1, 2}, {{{1, 0}, BlockOrientation::Vertical, 1}, {{1, 3}, BlockOrientation::Vertical, 1}}};
    EXPECT_EQ(AfterSlide(column, {0, 1})->Blocks[0].Start, (Cell{1, 1}));
    EXPECT_FALSE(AfterSlide(column, {1, 1}).has_value());
}

}  // namespace
}  // namespace game::animal_rescue
