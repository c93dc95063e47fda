#include "engine/core/screen.h"
#include "engine/testing/gestures.h"
#include "game/minigames/pray_letters/rules/manager.h"
#include "game/testing/scripted_player.h"

namespace game::pray_letters {
namespace {

constexpr float kSecondsBetweenTaps = 0.45f;
constexpr engine::Vec2 kShareOfScreen{0.5f, 0.28f};

/// Reads the letter to its end, and then taps away.
engine::Routine Grant(engine::Ref<MiniGameManager> /*miniGame*/, Goal /*goal*/)
{
    if (PrayLettersMinigameManager::Instance->WishMaker->InputManager->OnDown.HasHandlers()) {
        co_await engine::Seconds(kSecondsBetweenTaps);
        co_await engine::gestures::Tap(engine::Screen::Size() * kShareOfScreen);
    }
}

}  // namespace

ScriptedPlayers Players()
{
    return {{MiniGameTypes::PrayLetters, Grant}};
}

}  // namespace game::pray_letters
