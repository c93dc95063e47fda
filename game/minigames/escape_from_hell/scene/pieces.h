#pragma once

#include "game/minigames/escape_from_hell/rules/escape_manager.h"

// The pieces that a crossing is put together from, a file for each. It runs from the origin along z.
namespace game::escape_from_hell {

/// From one rock to the next.
inline constexpr float kStride = 3.1f;

ThiefBehaviour& AddThief(engine::Node& level, InputEventHandler& input);
RocksBehaviour& AddSteppingStone(engine::Node& level, int step, std::optional<FlameRhythm> flame);
/// The lava, the cliffs with their guards, and the way out behind the last rock.
void AddGorge(engine::Node& level, float length, EscapeFromHellMiniGameManager& manager);

}  // namespace game::escape_from_hell
