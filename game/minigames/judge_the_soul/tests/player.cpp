/*
 * Supplies the scripted player for both twin games: it waits as if reading, compares the current
 * soul's marks and drags from the middle of the screen towards heaven or hell.
 */
#include "engine/core/screen.h"
#include "engine/testing/gestures.h"
#include "game/minigames/judge_the_soul/rules/game_play_controller.h"
#include "game/minigames/judge_the_soul/rules/judge_controller.h"
#include "game/minigames/judge_the_soul/rules/swipe_input_system.h"
#include "game/testing/scripted_player.h"

namespace game::judge_the_soul {
namespace {

constexpr float kReadingSeconds = 0.9f;
constexpr float kSwipeSeconds = 0.5f;
constexpr float kSwipePixels = 300;

/// Reads the book, and sends the soul where it has the most marks.
engine::Routine Judge(engine::Ref<MiniGameManager> /*miniGame*/, Goal /*goal*/)
{
    const engine::Ref<JudgeController> controller = JudgeController::Instance;
    // With no handlers attached a swipe would be lost, so the routine ends without one.
    if (!controller->SwipeInputSystem->SwipeUp.HasHandlers()) {
        co_return;
    }
    co_await engine::Seconds(kReadingSeconds);

    // Read after the pause, so that the choice is made for the soul standing there now.
    const Character& soul = *controller->GamePlay->CurrentCharacter;
    const bool isSideways = controller->SwipeInputSystem == controller->HorizontalInputHandler;
    // Heaven is to the left in the sideways mode and up otherwise; hell is the same drag reversed.
    const engine::Vec2 toHeaven = isSideways ? engine::Vec2(-kSwipePixels, 0) : engine::Vec2(0, kSwipePixels);
    const engine::Vec2 from = engine::Screen::Size() / 2.0f;
    // A tie goes to heaven.
    const engine::Vec2 to = soul.DeedPoint >= soul.SinPoint ? from + toHeaven : from - toHeaven;
    co_await engine::gestures::Drag(from, to, kSwipeSeconds);
}

}  // namespace

ScriptedPlayers Players()
{
    return {{MiniGameTypes::HeavenOrHell, Judge}, {MiniGameTypes::HellOrHeaven, Judge}};
}

}  // namespace game::judge_the_soul
