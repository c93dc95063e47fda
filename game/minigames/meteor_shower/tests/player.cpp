#include <algorithm>
#include <optional>
#include <vector>

#include "engine/testing/gestures.h"
#include "game/minigames/meteor_shower/rules/meteor_shower_meteors.h"
#include "game/testing/scripted_player.h"

namespace game::meteor_shower {
namespace {

/// What a person takes to see a meteor and reach it.
constexpr float kReactionSeconds = 0.35f;
/// The share of the screen at each side, and at the bottom and top, where a meteor is not yet aimed at.
constexpr float kSideMargin = 0.04f;
constexpr float kBottomMargin = 0.07f;
constexpr float kTopMargin = 0.8f;

bool IsInView(engine::Vec3 viewport)
{
    return viewport.z > 0 && viewport.x > kSideMargin && viewport.x < 1 - kSideMargin && viewport.y > kBottomMargin &&
           viewport.y < kTopMargin;
}

/// Taps the meteor in sight that is nearest to landing, or the next if another stands in front of it. To lose, it
/// lets them land.
engine::Routine Defend(engine::Ref<MiniGameManager> miniGame, Goal goal)
{
    if (goal == Goal::Lose) {
        co_return;
    }
    co_await engine::Seconds(kReactionSeconds);
    if (!miniGame) {
        co_return;
    }
    const engine::Camera& camera = *miniGame->MiniGameCamera();
    std::vector<std::pair<float, engine::Ref<engine::Node>>> inSight;
    for (const auto& meteor : miniGame->Node().FindAllInChildren<MeteorShowerMeteors>()) {
        const engine::Vec3 at = meteor->Node().Position();
        if (!meteor->IsPopped() && IsInView(camera.WorldToViewport(at))) {
            inSight.emplace_back(glm::distance(at, meteor->TargetPosition()), meteor->Node());
        }
    }
    std::ranges::sort(inSight, {}, &std::pair<float, engine::Ref<engine::Node>>::first);
    for (const auto& [left, meteor] : inSight) {
        if (const std::optional<engine::Vec2> point = engine::gestures::AimAt(*meteor)) {
            co_await engine::gestures::Tap(*point);
            co_return;
        }
    }
}

}  // namespace

ScriptedPlayers Players()
{
    return {{MiniGameTypes::MeteorShower, Defend}};
}

}  // namespace game::meteor_shower
