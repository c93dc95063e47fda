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

/// The next thing to fetch: the nearest coin, then the key, then the door.
Vec2 NextTarget(const Yard& yard, Vec2 thief)
{
    std::optional<Vec2> best;
    for (const auto& coin : yard.Level.Node().FindAllInChildren<StealthCoinBehaviour>()) {
        const Vec2 place = Flat(coin->Node().Position());
        if (!coin->IsCollected() && (!best || glm::distance(thief, place) < glm::distance(thief, *best))) {
            best = place;
        }
    }
    if (best) {
        return *best;
    }
    if (!yard.Level.ThiefBehaviour->HaveKey()) {
        return Flat(yard.Level.KeyCollider->Node().Position());
    }
    return yard.Door;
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
    const Vec2 way = Planner(yard).WayTo(thief, NextTarget(yard, thief));
    return IsSafeWay(yard, thief, way) ? std::optional(way) : std::nullopt;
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
