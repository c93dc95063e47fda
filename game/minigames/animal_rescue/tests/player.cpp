/*
 * Models the yard as plain data, searches it for the fewest slides that open the pig's way, and
 * plays the real game from the result. Both searches rest on AfterSlide, which carries a block as
 * far as it can go, and skip yards whose key they have already met. YardInScene reads live nodes
 * back into the same data. Blocks are known by their index, so YardInScene and Blocks must list
 * them in the same order.
 */
#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <set>

#include "engine/scene/node.h"
#include "engine/testing/gestures.h"
#include "game/minigames/animal_rescue/rules/animal_rescue_level_behaviour.h"
#include "game/minigames/animal_rescue/rules/animal_rescue_mini_game_manager.h"
#include "game/minigames/animal_rescue/rules/rescue_block_controller.h"
#include "game/minigames/animal_rescue/rules/yard.h"
#include "game/minigames/animal_rescue/tests/yard_search.h"
#include "game/testing/scripted_player.h"

namespace game::animal_rescue {
namespace {

/// What tells two yards apart: the start of every block in order.
using Key = std::vector<int>;

// Orientation, size and the pig's cell are left out because no slide changes them. Rows stay below
// kRows, so column 2, row 1 gives 2 * kRows + 1, which no other cell shares.
Key KeyOf(const YardLayout& yard)
{
    Key key;
    for (const BlockLayout& block : yard.Blocks) {
        key.push_back(block.Start.Column * kRows + block.Start.Row);
    }
    return key;
}

// Start is the block's lowest cell: size 3 upright from column 1, row 2 fills rows 2, 3 and 4.
std::vector<Cell> CellsOf(const BlockLayout& block)
{
    std::vector<Cell> cells;
    for (int step = 0; step < block.Size; ++step) {
        cells.push_back(block.Orientation == BlockOrientation::Horizontal
                            ? Cell{block.Start.Column + step, block.Start.Row}
                            : Cell{block.Start.Column, block.Start.Row + step});
    }
    return cells;
}

// The pig fills its cell like a block. `except` is the index of a block to overlook; -1 overlooks
// none.
bool IsFilled(const YardLayout& yard, Cell cell, int except)
{
    if (cell == yard.Pig) {
        return true;
    }
    for (std::size_t index = 0; index < yard.Blocks.size(); ++index) {
        if (static_cast<int>(index) != except && std::ranges::count(CellsOf(yard.Blocks[index]), cell) > 0) {
            return true;
        }
    }
    return false;
}

// Overlooks the block's own old place, since a one-cell step of a longer block overlaps the cells
// it is leaving.
bool FitsAt(const YardLayout& yard, int index, const BlockLayout& block)
{
    for (const Cell& cell : CellsOf(block)) {
        if (cell.Column < 0 || cell.Column >= kColumns || cell.Row < 0 || cell.Row >= kRows ||
            IsFilled(yard, cell, index)) {
            return false;
        }
    }
    return true;
}

int Nearest(float value)
{
    return static_cast<int>(std::lround(value));
}

}  // namespace

// Gives nothing when the block cannot move. Direction has to be 1 or -1: with 0 the loop would try
// the same place forever.
std::optional<YardLayout> AfterSlide(const YardLayout& yard, Slide slide)
{
    const BlockLayout& block = yard.Blocks.at(static_cast<std::size_t>(slide.Block));
    const bool across = block.Orientation == BlockOrientation::Horizontal;
    // An upright block above the pig in its column may not slide further up, even where the cells
    // are free.
    if (!across && slide.Direction > 0 && block.Start.Column == yard.Pig.Column && block.Start.Row > yard.Pig.Row) {
        return std::nullopt;
    }
    BlockLayout moved = block;
    // Steps cell by cell, so nothing is jumped over. A crate of size 2 at column 0, with column 4
    // filled, passes 1 and 2, fails at 3 because it would cover 3 and 4, and rests at 2.
    for (;;) {
        BlockLayout next = moved;
        (across ? next.Start.Column : next.Start.Row) += slide.Direction;
        if (!FitsAt(yard, slide.Block, next)) {
            break;
        }
        moved = next;
    }
    if (moved == block) {
        return std::nullopt;
    }
    YardLayout after = yard;
    after.Blocks.at(static_cast<std::size_t>(slide.Block)) = moved;
    return after;
}

bool IsWayOut(const YardLayout& yard)
{
    for (int row = yard.Pig.Row + 1; row < kRows; ++row) {
        if (IsFilled(yard, {yard.Pig.Column, row}, -1)) {
            return false;
        }
    }
    return true;
}

// Searches breadth first, so the first yard found with a way out took the fewest slides. An empty
// list means that the way is already open; nothing means that no slides open it.
std::optional<std::vector<Slide>> ShortestWayOut(const YardLayout& yard)
{
    std::map<Key, std::pair<Key, Slide>> cameFrom;
    std::map<Key, YardLayout> yards{{KeyOf(yard), yard}};
    std::deque<YardLayout> open{yard};
    while (!open.empty()) {
        const YardLayout current = open.front();
        open.pop_front();
        if (IsWayOut(current)) {
            std::vector<Slide> slides;
            // Walks back to the starting yard, which has no entry in cameFrom because its key is
            // in `yards` from the outset.
            for (Key key = KeyOf(current); cameFrom.contains(key); key = cameFrom.at(key).first) {
                slides.insert(slides.begin(), cameFrom.at(key).second);
            }
            return slides;
        }
        for (int index = 0; index < static_cast<int>(current.Blocks.size()); ++index) {
            for (const int direction : {1, -1}) {
                const std::optional<YardLayout> next = AfterSlide(current, {index, direction});
                if (next && yards.emplace(KeyOf(*next), *next).second) {
                    cameFrom.emplace(KeyOf(*next), std::pair{KeyOf(current), Slide{index, direction}});
                    open.push_back(*next);
                }
            }
        }
    }
    return std::nullopt;
}

// The starting yard comes first. Yards with a way out are listed but not explored further.
std::vector<YardLayout> ReachableYards(const YardLayout& yard)
{
    std::set<Key> seen{KeyOf(yard)};
    std::vector<YardLayout> reached{yard};
    for (std::size_t at = 0; at < reached.size(); ++at) {
        // A copy, because push_back below may move the vector's storage.
        const YardLayout current = reached[at];
        if (IsWayOut(current)) {
            continue;
        }
        for (int index = 0; index < static_cast<int>(current.Blocks.size()); ++index) {
            for (const int direction : {1, -1}) {
                const std::optional<YardLayout> next = AfterSlide(current, {index, direction});
                if (next && seen.insert(KeyOf(*next)).second) {
                    reached.push_back(*next);
                }
            }
        }
    }
    return reached;
}

YardLayout YardInScene(const AnimalRescueLevelBehaviour& level)
{
    // A node stands at its block's middle, so this steps back to the low corner. A crate of size 2
    // centred three cells from kXMin starts two cells from it, at column 2.
    const auto startOf = [](const RescueBlockController& block) {
        const engine::Vec3 centre = block.Node().Position();
        const float reach = yard::kHalfCell * static_cast<float>(block.Size);
        const bool across = block.Orientation == BlockOrientation::Horizontal;
        const float left = centre.x - (across ? reach : yard::kHalfCell);
        const float bottom = centre.z - (across ? yard::kHalfCell : reach);
        return Cell{Nearest((left - yard::kXMin) / yard::kCell), Nearest((bottom - yard::kZMin) / yard::kCell)};
    };
    YardLayout yard;
    for (const engine::Ref<RescueBlockController>& block :
         level.Node().FindAllInChildren<RescueBlockController>(engine::Search::IncludeInactive)) {
        if (block->IsAnimal) {
            yard.Pig = startOf(*block);
        } else {
            yard.Blocks.push_back({startOf(*block), block->Orientation, block->Size});
        }
    }
    return yard;
}

// The scripted player.

namespace {

constexpr float kThinkSeconds = 0.6f;
constexpr float kSwipePixels = 260;
constexpr float kSwipeSeconds = 0.12f;

/// The blocks of the yard in the order that YardInScene lists them.
std::vector<engine::Ref<RescueBlockController>> Blocks(const AnimalRescueLevelBehaviour& level)
{
    std::vector<engine::Ref<RescueBlockController>> blocks;
    for (const engine::Ref<RescueBlockController>& block :
         level.Node().FindAllInChildren<RescueBlockController>(engine::Search::IncludeInactive)) {
        if (!block->IsAnimal) {
            blocks.push_back(block);
        }
    }
    return blocks;
}

/// Looks at the yard, works out the fewest slides that free the pig, and swipes the first of them. Either goal
/// frees it: the game cannot be lost.
engine::Routine Rescue(engine::Ref<MiniGameManager> /*miniGame*/, Goal /*goal*/)
{
    const engine::Ref<AnimalRescueMiniGameManager> manager = AnimalRescueMiniGameManager::Instance;
    if (!manager || !manager->CurrentLevel || !manager->IsMoveAllowed) {
        co_await engine::NextFrame();
        co_return;
    }
    co_await engine::Seconds(kThinkSeconds);
    const std::optional<std::vector<Slide>> way = ShortestWayOut(YardInScene(*manager->CurrentLevel));
    // Moves may have been barred during the pause, and an empty way has no first slide to take.
    if (!way || way->empty() || !manager->IsMoveAllowed) {
        co_return;
    }
    const Slide slide = way->front();
    const engine::Ref<RescueBlockController> block = Blocks(*manager->CurrentLevel).at(slide.Block);
    const std::optional<engine::Vec2> from = engine::gestures::AimAt(block->Node());
    if (!from) {
        co_return;
    }
    const bool across = block->Orientation == BlockOrientation::Horizontal;
    const engine::Vec2 towards =
        (across ? engine::Vec2(1, 0) : engine::Vec2(0, 1)) * static_cast<float>(slide.Direction);
    co_await engine::gestures::Drag(*from, *from + towards * kSwipePixels, kSwipeSeconds);
    // Waits out the slide, so that the next plan is not read from a block in motion. The manager
    // is tested first because it may be gone by then.
    co_await engine::Until([manager] { return !manager || manager->IsMoveAllowed || manager->IsFinished(); });
}

}  // namespace

ScriptedPlayers Players()
{
    return {{MiniGameTypes::BorderHeaven, Rescue}};
}

}  // namespace game::animal_rescue
