#pragma once

#include "engine/render/camera.h"
#include "game/art/scenery/stage_camera.h"
#include "game/minigames/halo_stack/layouts.h"
#include "game/minigames/halo_stack/rules/poles_controller.h"
#include "game/minigames/halo_stack/rules/ring_controller.h"
#include "game/minigames/halo_stack/rules/ring_stack_level_handler.h"
#include "game/minigames/halo_stack/rules/ring_stack_mini_game_manager.h"

// The pieces that the cloud altar is put together from. The poles stand in a row along x at z = 0, on y = 0.
namespace game::halo_stack {

/// Aimed well above the poles, so that their row stands low in the middle of the screen with the angel filling the
/// space over it, and far enough back for the widest row.
inline constexpr art::Shot kShot{.Target = {0, 2.6f, 0}, .Distance = 14.8f, .Pitch = 22};

/// The halos, and their ghosts, lie round the pole in rings of this radius and thickness.
inline constexpr float kRingRadius = 0.5f;
inline constexpr float kRingThickness = 0.15f;
/// How far apart the slots of a pole are, and how far above the altar the lowest one is.
inline constexpr float kSlotPitch = 0.36f;
inline constexpr float kFirstSlot = 0.32f;
/// How far above the top slot of its pole a lifted halo hovers.
inline constexpr float kHoverRise = 0.85f;

/// The height of the slot that a halo lands in with `below` halos under it.
constexpr float SlotHeight(int below)
{
    return kFirstSlot + kSlotPitch * static_cast<float>(below);
}

/// The clouds, the altar, the sky and its light.
void AddScenery(engine::Node& root);
/// A board of poles and halos, switched off until the manager chooses it.
RingStackLevelHandler& AddBoard(engine::Node& root, const BoardLayout& layout, RingStackMiniGameManager& manager);
/// One pole at the foot `foot`, with the halos that it starts with, added to the board.
PolesController& AddPole(engine::Node& board, const PoleLayout& layout, engine::Vec3 foot,
                         RingStackMiniGameManager& manager);
RingController& AddRing(engine::Node& board, RingColors color, engine::Vec3 position);
engine::Color ColorOf(RingColors color);
/// The angel behind the altar, who answers what the halos do.
void AddAngel(engine::Node& root, RingStackMiniGameManager& manager);

}  // namespace game::halo_stack
