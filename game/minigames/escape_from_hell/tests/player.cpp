#include "engine/core/screen.h"
#include "engine/testing/gestures.h"
#include "game/minigames/escape_from_hell/rules/escape_manager.h"
#include "game/testing/scripted_player.h"

namespace game::escape_from_hell {
namespace {

/// A hop, and the breath taken before the next.
constexpr float kPaceSeconds = 0.7f;
constexpr float kBreathSeconds = 0.05f;
// After the tap that sends him there, the thief is within reach of a rock's flame between these times.
constexpr float kArrivalSeconds = 0.3f;
constexpr float kDepartureSeconds = kPaceSeconds + 0.4f;

/// Whether the flame will be out between two moments from now, going by how long it has been as it is.
bool StaysOut(const RocksBehaviour& rock, float from, float to)
{
    const auto [delay, lit, unlit] = *rock.FlameObstacle;
    const engine::Animator& flame = *rock.FlameObstacleAnimator;
    const std::string& state = flame.StateName();
    const float sinceEnabled = flame.StateTime() + (state == "Enable" ? 0 : state == "Disable" ? lit : -delay);
    const float sinceOut = engine::Wrap(sinceEnabled + from - lit, lit + unlit);
    return sinceOut + to - from < unlit + FlameRhythm::kKindlingSeconds;
}

/// Whether steady hopping from here would reach the next rock that has no flame.
bool IsWayClear(const LevelBehaviour& level, std::size_t step)
{
    for (float start = 0; level.RocksList.at(step)->FlameObstacle; start += kPaceSeconds, ++step) {
        if (!StaysOut(*level.RocksList[step], start + kArrivalSeconds, start + kDepartureSeconds)) {
            return false;
        }
    }
    return true;
}

/// Waits on plain rocks for a gap and never lingers on a flame; to lose, it stays on the first flame it comes to.
engine::Routine Cross(engine::Ref<MiniGameManager> /*miniGame*/, Goal goal)
{
    const EscapeFromHellMiniGameManager& manager = *EscapeFromHellMiniGameManager::Instance;
    const LevelBehaviour& level = manager.CurrentLevel();
    if (level.Thief->IsMoving() || level.Thief->GameCompleted) {
        co_return;
    }
    const std::size_t step = manager.CurrentStep();
    const bool isOnFlame = step > 0 && level.RocksList.at(step - 1)->FlameObstacle;
    if (goal == Goal::Win ? isOnFlame || IsWayClear(level, step) : !isOnFlame) {
        co_await engine::Seconds(kBreathSeconds);
        co_await engine::gestures::Tap(engine::Screen::Size() / 2.0f);
    }
}

}  // namespace

ScriptedPlayers Players()
{
    return {{MiniGameTypes::EscapeFromHell, Cross}};
}

}  // namespace game::escape_from_hell
