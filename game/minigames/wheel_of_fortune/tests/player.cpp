#include "engine/testing/gestures.h"
#include "game/minigames/wheel_of_fortune/rules/wheel_of_fortune_manager.h"
#include "game/testing/scripted_player.h"
#include "sdk/core/quillox_sdk.h"

namespace game::wheel_of_fortune {
namespace {

/// About as long as a player looks at the wheel before pressing.
constexpr float kLookSeconds = 0.6f;

/// Presses "spin" while free spins are left. At the mega wheel a winner takes the advert, when there is one to
/// take, and a loser (who cannot lose here) says no thanks.
engine::Routine Spin(engine::Ref<MiniGameManager> /*miniGame*/, Goal goal)
{
    const engine::Ref<WheelOfFortuneManager> manager = WheelOfFortuneManager::Instance;
    if (!manager || !manager->CurrentLevel() || manager->IsAnimInProgress() || manager->IsFinished()) {
        co_return;
    }
    const WheelOfFortuneLevelManager& level = *manager->CurrentLevel();
    co_await engine::Seconds(kLookSeconds);
    if (!manager->IsRewardedPhase()) {
        co_await engine::gestures::TapOn(level.turnButton->Node());
    } else if (goal == Goal::Win && sdk::QuilloxSDK::IsRewardedAdReady()) {
        co_await engine::gestures::TapOn(level.rewardedButton->Node());
    } else {
        co_await engine::gestures::TapOn(level.noThanksButton->Node());
    }
}

}  // namespace

ScriptedPlayers Players()
{
    return {{MiniGameTypes::WheelOfFortune, Spin}};
}

}  // namespace game::wheel_of_fortune
