/*
 * Plays both computer games with one routine, which reads the keys' animators and taps the first
 * one in the state "Correct". If no key is in that state, it ends without a tap.
 */
#include "engine/testing/gestures.h"
#include "game/minigames/planet_keyboard/rules/computer_manager.h"
#include "game/testing/scripted_player.h"

namespace game::planet_keyboard {
namespace {

constexpr float kReactionSeconds = 0.7f;

/// Presses the key that blinks.
engine::Routine Type(engine::Ref<MiniGameManager> /*miniGame*/, Goal /*goal*/)
{
    for (const engine::Ref<ComputerButton>& button : ComputerManager::Instance->Keyboard->ComputerButtons) {
        const engine::Ref<engine::Node> key = button->Node();
        if (key->Get<engine::Animator>().StateName() == "Correct") {
            co_await engine::Seconds(kReactionSeconds);
            co_await engine::gestures::TapOn(key);
            // One press for each call, because the states read above are stale once it counts.
            co_return;
        }
    }
}

}  // namespace

ScriptedPlayers Players()
{
    return {{MiniGameTypes::HeavenComputer, Type}, {MiniGameTypes::HellComputer, Type}};
}

}  // namespace game::planet_keyboard
