#include <algorithm>

#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "engine/testing/gestures.h"
#include "game/minigames/stack_hell/rules/player_behaviour.h"
#include "game/minigames/stack_hell/rules/stack_hell_controller.h"
#include "game/minigames/stack_hell/rules/triggers.h"
#include "game/testing/scripted_player.h"

namespace game::stack_hell {
namespace {

using engine::Vec2;

constexpr float kLookSeconds = 1.2f;
constexpr float kSwipeSeconds = 0.12f;
/// A shorter swipe would not count as a drag.
constexpr float kShortestSwipe = 14;
/// How far ahead it looks for blocks, and for hazards that it must already be clear of.
constexpr float kBlockSight = 16;
constexpr float kHazardSight = 9;
/// Hazards this close together along the road are one row to get through.
constexpr float kRowDepth = 2.5f;
/// Room to keep between the tower and a hazard's edge.
constexpr float kClearance = 0.75f;
/// How far inside a hazard to aim, to be sure of meeting it.
constexpr float kInside = 0.3f;

/// A stretch of the road across, from one x to another.
struct Span {
    float From = 0;
    float To = 0;
};

struct Sight {
    float Z = 0;
    float X = 0;
};

/// What lies ahead of the tower on the road, of one kind of piece, with its span across.
template <class Piece>
std::vector<std::pair<float, Span>> Ahead(const StackHellController& controller, float z, float within)
{
    std::vector<std::pair<float, Span>> found;
    for (const auto& piece : controller.CurrentLevel()->Node().FindAllInChildren<Piece>()) {
        const engine::Node& node = piece->Node();
        const auto& box = node.template Get<engine::BoxCollider>();
        const engine::Vec3 center = node.ToWorld(box.Center);
        const float ahead = center.z - z;
        if (!piece->IsInteract && ahead > -0.6f && ahead < within) {
            found.emplace_back(ahead, Span{center.x - box.Size.x / 2, center.x + box.Size.x / 2});
        }
    }
    std::ranges::sort(found, {}, &std::pair<float, Span>::first);
    return found;
}

/// The hazards of the nearest row ahead.
std::vector<Span> NextRow(const StackHellController& controller, float z)
{
    auto hazards = Ahead<StackHellObstacleLava>(controller, z, kHazardSight);
    const auto walls = Ahead<StackHellObstacleBlock>(controller, z, kHazardSight);
    hazards.insert(hazards.end(), walls.begin(), walls.end());
    std::ranges::sort(hazards, {}, &std::pair<float, Span>::first);
    std::vector<Span> row;
    for (const auto& [ahead, span] : hazards) {
        if (ahead < hazards.front().first + kRowDepth) {
            row.push_back(span);
        }
    }
    return row;
}

bool IsBlocked(const std::vector<Span>& row, float x)
{
    return std::ranges::any_of(
        row, [x](const Span& span) { return x > span.From - kClearance && x < span.To + kClearance; });
}

/// The x nearest to the wish that keeps clear of the row, in steps of a tenth across the steering band.
float ClearOf(const std::vector<Span>& row, float wish, float bound)
{
    float best = wish;
    float bestMiss = 1e9f;
    for (float x = -bound; x <= bound + 0.01f; x += 0.1f) {
        if (!IsBlocked(row, x) && std::abs(x - wish) < bestMiss) {
            best = x;
            bestMiss = std::abs(x - wish);
        }
    }
    return best;
}

/// A place in the row's hazards, or anywhere without a row, as far as can be from the blocks before it, which would
/// only put the fall off.
float IntoRow(const std::vector<Span>& row, const std::vector<std::pair<float, Span>>& blocks, float bound)
{
    float best = 0;
    float bestRoom = -1;
    for (float x = -bound; x <= bound + 0.01f; x += 0.1f) {
        const bool inRow = std::ranges::any_of(
            row, [x](const Span& span) { return x > span.From + kInside && x < span.To - kInside; });
        float room = 1e9f;
        for (const auto& [ahead, block] : blocks) {
            room = std::min(room, std::abs(x - (block.From + block.To) / 2));
        }
        if ((row.empty() || inRow) && room > bestRoom) {
            best = x;
            bestRoom = room;
        }
    }
    return best;
}

/// Takes the blocks and gates ahead while keeping clear of the next row of hazards; or heads into that row.
float Aim(const StackHellController& controller, const PlayerBehaviour& rider, Goal goal)
{
    const float z = rider.CharacterModel->Position().z;
    const std::vector<Span> row = NextRow(controller, z);
    auto wanted = Ahead<CollectibleBlockOnRoad>(controller, z, kBlockSight);
    if (goal == Goal::Lose) {
        return IntoRow(row, wanted, rider.ClampXMax);
    }
    const auto gates = Ahead<ScoreTrigger>(controller, z, kBlockSight);
    wanted.insert(wanted.end(), gates.begin(), gates.end());
    std::ranges::sort(wanted, {}, &std::pair<float, Span>::first);
    const float wish = wanted.empty() ? 0 : (wanted.front().second.From + wanted.front().second.To) / 2;
    return ClearOf(row, wish, rider.ClampXMax);
}

engine::Routine Ride(engine::Ref<MiniGameManager> /*miniGame*/, Goal goal)
{
    const engine::Ref<StackHellController> controller = StackHellController::Instance;
    const Vec2 thumb = engine::Screen::Size() * Vec2(0.5f, 0.3f);
    if (!controller->InputHandler->InteractStart) {
        co_await engine::Seconds(kLookSeconds);
        co_await engine::gestures::Tap(thumb);
        co_return;
    }
    const PlayerBehaviour& rider = *controller->PlayerBehaviour;
    if (!rider.IsMoving()) {
        co_return;
    }
    const float swipe = (Aim(*controller, rider, goal) - rider.TargetPosWithoutLerp->LocalPosition().x) /
                        PlayerBehaviour::kOffsetPerPixel;
    if (std::abs(swipe) > kShortestSwipe) {
        co_await engine::gestures::Drag(thumb, thumb + Vec2(swipe, 0), kSwipeSeconds);
    }
}

}  // namespace

ScriptedPlayers Players()
{
    return {{MiniGameTypes::StackHell, Ride}};
}

}  // namespace game::stack_hell
