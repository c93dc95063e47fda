/*
 * Supplies the scripted player for the harp game: each run of its routine waits, picks a loose pin
 * and drags it to the slot of the same colour.
 */
#include <algorithm>

#include "engine/testing/gestures.h"
#include "game/minigames/harp_master/rules/harp_master_minigame_manager.h"
#include "game/testing/scripted_player.h"

namespace game::harp_master {
namespace {

constexpr float kLookingSeconds = 1.2f;
constexpr float kDragSeconds = 1.1f;

/// Carries the first loose pin to the slot of its colour.
engine::Routine SeatAPin(engine::Ref<MiniGameManager> miniGame, Goal /*goal*/)
{
    co_await engine::Seconds(kLookingSeconds);
    const auto& manager = miniGame->Node().Get<HarpMasterMinigameManager>();
    // Seated pins no longer allow interaction, so each run finds the next one; with none left it
    // ends without a touch.
    const auto pin = std::ranges::find_if(manager.RopeControllers, &RopeController::AllowInteract);
    if (pin == manager.RopeControllers.end()) {
        co_return;
    }
    const auto slots = manager.Node().FindAllInChildren<HarpSlot>();
    const auto slot = std::ranges::find(slots, (*pin)->SlotColor, &HarpSlot::SlotColor);
    // Both points are taken after the wait, so they match where things are when the drag begins.
    const engine::Vec2 from = manager.Camera->WorldToScreen((*pin)->Node().Position());
    const engine::Vec2 to = manager.Camera->WorldToScreen((*slot)->Node().Position());
    co_await engine::gestures::Drag(from, to, kDragSeconds);
}

}  // namespace

ScriptedPlayers Players()
{
    return {{MiniGameTypes::HarpMaster, SeatAPin}};
}

}  // namespace game::harp_master
