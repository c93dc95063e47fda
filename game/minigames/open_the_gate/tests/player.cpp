#include <algorithm>

#include "engine/testing/gestures.h"
#include "engine/ui/input.h"
#include "game/minigames/open_the_gate/rules/gate_pieces.h"
#include "game/minigames/open_the_gate/rules/open_the_gate_mini_game_manager.h"
#include "game/testing/scripted_player.h"

namespace game::open_the_gate {
namespace {

constexpr float kLookingSeconds = 1.2f;
constexpr float kDragSeconds = 1;
/// Long enough for the smoothed piece to catch up with the finger over the socket.
constexpr float kSettleSeconds = 0.6f;

/// Carries the first resting piece that fits to its socket, as the glowing hollows show where; decoys are left lying.
engine::Routine SeatAPiece(engine::Ref<MiniGameManager> miniGame, Goal /*goal*/)
{
    co_await engine::Seconds(kLookingSeconds);
    const auto& manager = miniGame->Node().Get<OpenTheGateMiniGameManager>();
    const auto pieces = manager.CurrentLevel().Node().FindAllInChildren<DragObject>();
    const auto piece = std::ranges::find_if(
        pieces, [](const engine::Ref<DragObject>& object) { return object->IsDroppable && !object->Fit().Placed; });
    if (piece == pieces.end()) {
        co_return;
    }
    const engine::Camera& camera = *manager.MiniGameCamera();
    const engine::Vec2 from = camera.WorldToScreen((*piece)->Node().Position());
    const engine::Vec2 to = camera.WorldToScreen((*piece)->Fit().PlacedLocation->Position());
    engine::TouchFeed::Press(engine::gestures::kThumb, from);
    co_await engine::NextFrame();
    co_await engine::gestures::Slide(from, to, kDragSeconds);
    co_await engine::gestures::Slide(to, to, kSettleSeconds);
    engine::TouchFeed::Release(engine::gestures::kThumb);
    co_await engine::NextFrame();
}

}  // namespace

ScriptedPlayers Players()
{
    return {{MiniGameTypes::OpenTheGate, SeatAPiece}};
}

}  // namespace game::open_the_gate
