#include <algorithm>
#include <deque>
#include <optional>
#include <vector>

#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "engine/testing/gestures.h"
#include "game/minigames/stealth_master/layouts.h"
#include "game/minigames/stealth_master/rules/stealth_coin_behaviour.h"
#include "game/minigames/stealth_master/rules/stealth_master_mini_game_manager.h"
#include "game/testing/scripted_player.h"

namespace game::stealth_master {
namespace {

using engine::TouchFeed;
using engine::Vec2;
using engine::Vec3;
using engine::gestures::kThumb;

constexpr float kCell = 0.2f;
/// How far from a wall the thief's middle keeps.
constexpr float kClearance = 0.34f;
/// How far ahead along the way the stick points.
constexpr int kLookAhead = 3;
/// How far ahead in time, and how wide of a radar, the thief stays.
constexpr float kForesight = 0.35f;
constexpr float kForesightStep = 0.05f;
constexpr float kMargin = 0.5f;
constexpr float kWalkSpeed = 4;
constexpr float kLongestHold = 8;
constexpr float kPatience = 0.05f;
constexpr float kStickPush = 0.7f;
/// The steps aside tried when every way is watched: either side of the wanted way, up to a right angle.
constexpr int kSidesteps = 9;
constexpr float kSidestepAngle = 22.5f;
constexpr float kSidestepReach = 0.4f;

Vec2 Flat(Vec3 point)
{
    return {point.x, point.z};
}

/// What the player sees of the yard.
struct Yard {
    const StealthLevelManager& Level;
    std::vector<engine::Bounds> Walls;
    Vec2 Door{0};
};

Yard Look(const StealthLevelManager& level)
{
    Yard yard{level, {}, {}};
    for (const auto& collider : level.Node().FindAllInChildren<engine::Collider>()) {
        if (collider->Node().Tag() == kDoorTag) {
            yard.Door = Flat(collider->Node().Position());
        } else if (!collider->IsTrigger && !collider->Node().FindInParents<StealthPlayerBehaviour>()) {
            yard.Walls.push_back(collider->WorldBounds());
        }
    }
    return yard;
}

/// Whether a guard's radar will reach this point within the moment, or his turning could bring it there.
bool IsWatched(const StealthPoliceBehaviour& guard, Vec2 point, float seconds)
{
    if (guard.HasCaughtThief()) {
        return false;
    }
    const engine::Node& node = guard.Node();
    const Vec2 forward = engine::Normalized(Flat(node.Forward()));
    const Vec2 from = Flat(node.Position()) + forward * (guard.Speed * seconds);
    const Vec2 way = point - from;
    const float distance = glm::length(way);
    if (distance > kRadarRange + kMargin) {
        return false;
    }
    if (!guard.RadarCollider->IsEnabled() || distance < kMargin) {
        return true;
    }
    const float slack = glm::degrees(std::atan2(kMargin, distance));
    return glm::degrees(std::acos(std::clamp(glm::dot(way / distance, forward), -1.0f, 1.0f))) <
           kRadarHalfAngle + slack;
}

bool IsSafeWay(const Yard& yard, Vec2 from, Vec2 direction)
{
    for (float t = 0; t <= kForesight; t += kForesightStep) {
        for (const auto& guard : yard.Level.Polices) {
            if (IsWatched(*guard, from + direction * (kWalkSpeed * t), t)) {
                return false;
            }
        }
    }
    return true;
}

/// The things worth walking to, the best first: the coins from the nearest, then the key, then the door. While the way
/// to one is watched the thief makes for the next, since no coin is needed to escape and a guard may circle one for
/// good.
std::vector<Vec2> Targets(const Yard& yard, Vec2 thief)
{
    std::vector<Vec2> coins;
    for (const auto& coin : yard.Level.Node().FindAllInChildren<StealthCoinBehaviour>()) {
        if (!coin->IsCollected()) {
            coins.push_back(Flat(coin->Node().Position()));
        }
    }
    std::ranges::sort(coins, {}, [thief](Vec2 place) { return glm::distance(thief, place); });
    if (!yard.Level.ThiefBehaviour->HaveKey()) {
        coins.push_back(Flat(yard.Level.KeyCollider->Node().Position()));
    } else {
        coins.push_back(yard.Door);
    }
    return coins;
}

/// A grid over the yard, searched breadth first round the walls.
class Planner {
public:
    explicit Planner(const Yard& yard) : _yard(yard) {}

    /// Which way to walk from one point to reach another.
    Vec2 WayTo(Vec2 from, Vec2 to) const
    {
        const std::vector<Vec2> path = Path(from, to);
        if (path.empty()) {
            return engine::Normalized(to - from);
        }
        const Vec2 aim = path[std::min<std::size_t>(kLookAhead, path.size() - 1)];
        return glm::distance(aim, from) < kCell / 2 ? engine::Normalized(to - from) : engine::Normalized(aim - from);
    }

    /// Whether the thief's middle may stand at a point.
    bool IsClear(Vec2 point) const
    {
        const auto [column, row] = CellOf(point);
        return IsOpen(column, row);
    }

private:
    static constexpr int kColumns = static_cast<int>(2 * (kYardHalfWidth + 0.5f) / kCell) + 1;
    static constexpr int kRows = static_cast<int>((kYardFar - kYardNear + 1.5f) / kCell) + 1;

    static Vec2 Middle(int column, int row)
    {
        return {-kYardHalfWidth - 0.5f + kCell * static_cast<float>(column),
                kYardNear - 0.5f + kCell * static_cast<float>(row)};
    }

    static std::pair<int, int> CellOf(Vec2 point)
    {
        return {std::clamp(static_cast<int>(std::round((point.x + kYardHalfWidth + 0.5f) / kCell)), 0, kColumns - 1),
                std::clamp(static_cast<int>(std::round((point.y - kYardNear + 0.5f) / kCell)), 0, kRows - 1)};
    }

    bool IsOpen(int column, int row) const
    {
        const Vec2 point = Middle(column, row);
        return std::ranges::none_of(_yard.Walls, [point](const engine::Bounds& wall) {
            return point.x > wall.Min.x - kClearance && point.x < wall.Max.x + kClearance &&
                   point.y > wall.Min.z - kClearance && point.y < wall.Max.z + kClearance;
        });
    }

    std::vector<Vec2> Path(Vec2 from, Vec2 to) const
    {
        const auto [startColumn, startRow] = CellOf(from);
        const auto [endColumn, endRow] = CellOf(to);
        std::vector<int> cameFrom(kColumns * kRows, -1);
        std::deque<int> open{startRow * kColumns + startColumn};
        cameFrom[open.front()] = open.front();
        const int goal = endRow * kColumns + endColumn;
        while (!open.empty() && cameFrom[goal] < 0) {
            const int cell = open.front();
            open.pop_front();
            for (const auto& [dc, dr] :
                 {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}}) {
                const int column = cell % kColumns + dc;
                const int row = cell / kColumns + dr;
                const int next = row * kColumns + column;
                if (column >= 0 && column < kColumns && row >= 0 && row < kRows && cameFrom[next] < 0 &&
                    (IsOpen(column, row) || next == goal)) {
                    cameFrom[next] = cell;
                    open.push_back(next);
                }
            }
        }
        std::vector<Vec2> path;
        for (int cell = goal; cameFrom[goal] >= 0 && cell != cameFrom[cell]; cell = cameFrom[cell]) {
            path.push_back(Middle(cell % kColumns, cell / kColumns));
        }
        std::ranges::reverse(path);
        return path;
    }

    const Yard& _yard;
};

/// Where a thief who wants to be caught walks: into the radar of a guard who can catch him.
std::optional<Vec2> IntoRadar(const StealthLevelManager& level)
{
    for (const auto& guard : level.Polices) {
        if (guard->IsRadarActive()) {
            const engine::Node& node = guard->Node();
            return Flat(node.Position() + node.Forward() * (kRadarRange / 2));
        }
    }
    return std::nullopt;
}

/// The way to walk now, or nothing to stand still as stone.
std::optional<Vec2> Heading(const StealthLevelManager& level, Goal goal)
{
    const Yard yard = Look(level);
    const Vec2 thief = Flat(level.ThiefBehaviour->Node().Position());
    if (goal == Goal::Lose) {
        const std::optional<Vec2> radar = IntoRadar(level);
        return radar ? std::optional(engine::Normalized(*radar - thief)) : std::nullopt;
    }
    const Planner planner(yard);
    const std::vector<Vec2> targets = Targets(yard, thief);
    for (const Vec2& target : targets) {
        if (const Vec2 way = planner.WayTo(thief, target); IsSafeWay(yard, thief, way)) {
            return way;
        }
    }
    // Every way is watched: a step aside that still gains ground changes what the guards can see, where standing
    // still might wait on a guard who paces round the thief for good.
    const Vec2 wanted = planner.WayTo(thief, targets.front());
    for (int turn = 1; turn < kSidesteps; ++turn) {
        const float angle = glm::radians(kSidestepAngle * static_cast<float>((turn + 1) / 2 * (turn % 2 ? 1 : -1)));
        const Vec2 aside{wanted.x * std::cos(angle) - wanted.y * std::sin(angle),
                         wanted.x * std::sin(angle) + wanted.y * std::cos(angle)};
        if (planner.IsClear(thief + aside * kSidestepReach) && IsSafeWay(yard, thief, aside)) {
            return aside;
        }
    }
    return std::nullopt;
}

/// Walks with the stick while the way is clear, and lets go to hide as stone the moment a radar comes near. To lose,
/// it walks into a radar.
engine::Routine Sneak(engine::Ref<MiniGameManager> miniGame, Goal goal)
{
    const engine::Ref<StealthMasterMiniGameManager> manager = miniGame->Node().TryGet<StealthMasterMiniGameManager>();
    const auto isOver = [&] { return !manager || manager->CurrentLevel().ThiefMovementController->InputDisabled; };
    if (isOver() || !Heading(manager->CurrentLevel(), goal)) {
        co_await engine::Seconds(kPatience);
        co_return;
    }
    const Vec2 grip = engine::Screen::Size() * Vec2(0.5f, 0.4f);
    const float push = kStickPush * engine::Screen::Width() / StealthMasterInputManager::kWidthDivisor;
    TouchFeed::Press(kThumb, grip);
    co_await engine::NextFrame();
    for (float held = 0; held < kLongestHold && !isOver(); held += engine::Time::Delta()) {
        const std::optional<Vec2> heading = Heading(manager->CurrentLevel(), goal);
        if (!heading) {
            break;
        }
        TouchFeed::Move(kThumb, grip + *heading * push);
        co_await engine::NextFrame();
    }
    TouchFeed::Release(kThumb);
    co_await engine::NextFrame();
}

}  // namespace

ScriptedPlayers Players()
{
    return {{MiniGameTypes::EscapeMaster, Sneak}};
}

}  // namespace game::stealth_master
