/*
 * Finds a shortest way to sort a board and uses it to play the game with one thumb. LegalMoves,
 * Apply and Solve work on plain BoardLayout values and touch no scene, so the tests can call them
 * without a running game. MoveARing reads the live poles into such a layout, solves it and acts
 * out only the first move. Each run reads and solves the board afresh, so no plan has to be kept
 * in step with the game.
 */
#include <map>
#include <queue>

#include "engine/testing/gestures.h"
#include "engine/ui/input.h"
#include "game/minigames/halo_stack/rules/poles_controller.h"
#include "game/minigames/halo_stack/rules/ring_controller.h"
#include "game/minigames/halo_stack/rules/ring_stack_level_handler.h"
#include "game/minigames/halo_stack/rules/ring_stack_mini_game_manager.h"
#include "game/minigames/halo_stack/tests/board_search.h"
#include "game/testing/scripted_player.h"

namespace game::halo_stack {
namespace {

using Key = std::vector<std::vector<RingColors>>;

// Capacities are left out because no move changes them, so within one search the halos alone tell
// two boards apart. The order of the poles counts.
Key KeyOf(const BoardLayout& board)
{
    Key key;
    for (const PoleLayout& pole : board.Poles) {
        key.push_back(pole.Rings);
    }
    return key;
}

}  // namespace

std::vector<RingMove> LegalMoves(const BoardLayout& board)
{
    std::vector<RingMove> moves;
    const int count = static_cast<int>(board.Poles.size());
    for (int from = 0; from < count; ++from) {
        const PoleLayout& source = board.Poles[from];
        if (source.Rings.empty()) {
            continue;
        }
        for (int to = 0; to < count; ++to) {
            const PoleLayout& target = board.Poles[to];
            const int held = static_cast<int>(target.Rings.size());
            // An empty pole takes any colour; otherwise there must be room and a matching top.
            // With two of three slots filled and pink on top, it takes pink but not blue. The test
            // for an empty pole comes first because back() needs at least one halo.
            const bool fits = target.Capacity > 0 &&
                              (held == 0 || (held < target.Capacity && target.Rings.back() == source.Rings.back()));
            if (to != from && fits) {
                moves.push_back({from, to});
            }
        }
    }
    return moves;
}

// Works on its own copy, so the caller's board stays as it was. The move must be legal: the source
// may not be empty, and the target's room is not checked here.
BoardLayout Apply(BoardLayout board, RingMove move)
{
    std::vector<RingColors>& from = board.Poles.at(move.From).Rings;
    board.Poles.at(move.To).Rings.push_back(from.back());
    from.pop_back();
    return board;
}

// Searches breadth first: the queue yields boards in order of their number of moves, so the first
// sorted one gives a shortest path. A board that is sorted from the start gives an empty path, not
// nullopt.
std::optional<std::vector<RingMove>> Solve(const BoardLayout& board)
{
    // Each board reached, with the move that first reached it and the board it came from.
    std::map<Key, std::pair<RingMove, Key>> cameFrom;
    std::queue<BoardLayout> open;
    const Key start = KeyOf(board);
    // The start is entered with a dummy move, which is never read because the walk back stops
    // there. Its entry also keeps the start from being queued again.
    cameFrom.emplace(start, std::pair{RingMove{}, Key{}});
    open.push(board);
    while (!open.empty()) {
        const BoardLayout here = open.front();
        open.pop();
        if (IsSorted(here)) {
            std::vector<RingMove> path;
            // Walks back from the sorted board, so the moves turn up last first and each goes to
            // the front.
            for (Key key = KeyOf(here); key != start; key = cameFrom.at(key).second) {
                path.insert(path.begin(), cameFrom.at(key).first);
            }
            return path;
        }
        for (const RingMove move : LegalMoves(here)) {
            BoardLayout next = Apply(here, move);
            // emplace adds nothing when the board is already known, so the first and shortest
            // route to it is kept and each board is queued once.
            if (cameFrom.emplace(KeyOf(next), std::pair{move, KeyOf(here)}).second) {
                open.push(std::move(next));
            }
        }
    }
    return std::nullopt;
}

namespace {

using engine::TouchFeed;
using engine::Vec2;
using engine::gestures::kThumb;

constexpr float kLookSeconds = 0.5f;
constexpr int kCarryFrames = 20;
constexpr float kHoldSeconds = 0.25f;

/// The board as it stands now, read from the poles.
BoardLayout Seen(const RingStackLevelHandler& level)
{
    BoardLayout board;
    for (const auto& pole : level.LevelPoles) {
        PoleLayout& seen = board.Poles.emplace_back(PoleLayout{pole->MaxCapacity, {}});
        for (const auto& ring : pole->Stack()) {
            seen.Rings.push_back(ring->RingColor);
        }
    }
    return board;
}

/// Makes the first move of a shortest way to sort the board: lifts the top halo of one pole, carries it over another
/// and lets it go there.
engine::Routine MoveARing(engine::Ref<MiniGameManager> miniGame, Goal /*goal*/)
{
    co_await engine::Seconds(kLookSeconds);
    // The game may have gone away during the wait.
    if (!miniGame) {
        co_return;
    }
    const auto& manager = miniGame->Node().Get<RingStackMiniGameManager>();
    if (!manager.MoveEnabled || manager.IsWon() || !manager.CurrentLevel) {
        co_return;
    }
    const RingStackLevelHandler& level = *manager.CurrentLevel;
    const auto solution = Solve(Seen(level));
    if (!solution || solution->empty()) {
        co_return;
    }
    const RingMove move = solution->front();
    const engine::Camera& camera = *manager.RingStackCamera;
    const PolesController& from = *level.LevelPoles.at(move.From);
    const PolesController& to = *level.LevelPoles.at(move.To);
    // Both screen points are worked out before the press, since the halo moves once it is lifted.
    const Vec2 press(camera.WorldToScreen(from.TopRing()->Node().Position()));
    const Vec2 over =
        Vec2(camera.WorldToScreen(to.ControlTransform->Position())) - Vec2(0, PolesController::kFingerLift);
    TouchFeed::Press(kThumb, press);
    for (int frame = 1; frame <= kCarryFrames; ++frame) {
        co_await engine::NextFrame();
        TouchFeed::Move(kThumb, glm::mix(press, over, static_cast<float>(frame) / kCarryFrames));
    }
    co_await engine::Seconds(kHoldSeconds);
    TouchFeed::Release(kThumb);
    co_await engine::NextFrame();
}

}  // namespace

ScriptedPlayers Players()
{
    return {{MiniGameTypes::HaloStack, MoveARing}};
}

}  // namespace game::halo_stack
