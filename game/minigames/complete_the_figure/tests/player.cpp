/*
 * Plays both figure games with one routine, which drags a single part per run. It waits, looks up
 * the first part that can still be moved, finds the attachment of the same body part type, and
 * drags between the two on screen.
 */
#include <algorithm>

#include "engine/testing/gestures.h"
#include "game/minigames/complete_the_figure/rules/figure_manager.h"
#include "game/testing/scripted_player.h"

namespace game::complete_the_figure {
namespace {

constexpr float kLookingSeconds = 1.4f;
constexpr float kDragSeconds = 1.2f;

/// Carries the first loose part to its ghost.
engine::Routine FitAPart(engine::Ref<MiniGameManager> miniGame, Goal /*goal*/)
{
    co_await engine::Seconds(kLookingSeconds);
    const auto& manager = miniGame->Node().Get<FigureManager>();
    const FigureLevel& level = manager.CurrentLevel();
    const auto part = std::ranges::find_if(level.InteractableObjects, &InteractableObject::IsInteractable);
    // With nothing left to fit, the routine ends without a gesture.
    if (part == level.InteractableObjects.end()) {
        co_return;
    }
    // Matched by type rather than by index. The result is dereferenced unchecked, so each loose
    // part's type must occur among the attachments.
    const auto ghost =
        std::ranges::find(level.Figure->Attachments, (*part)->BodyPartType, &BodyPartBehaviour::BodyPartType);
    const engine::Vec2 from = manager.Camera->WorldToScreen((*part)->Node().Position());
    const engine::Vec2 to = manager.Camera->WorldToScreen((*ghost)->Node().Position());
    co_await engine::gestures::Drag(from, to, kDragSeconds);
}

}  // namespace

ScriptedPlayers Players()
{
    return {{MiniGameTypes::CompletetheAngel, FitAPart}, {MiniGameTypes::CompleteDemon, FitAPart}};
}

}  // namespace game::complete_the_figure
