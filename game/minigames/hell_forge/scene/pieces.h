#pragma once

#include "game/art/characters/figure.h"
#include "game/art/scenery/stage_camera.h"
#include "game/minigames/hell_forge/layouts.h"
#include "game/minigames/hell_forge/rules/hell_forge_minigame_manager.h"
#include "game/minigames/hell_forge/rules/lava_pot_controller.h"

// The pieces that the smithy is put together from, a file for each. The floor is at y = 0.
namespace game::hell_forge {

inline constexpr art::Shot kShot{.Target = {-0.1f, 1.7f, 0.2f}, .Distance = 13.5f, .Pitch = 24};
/// The top of every mould, where the lava lands and the checker waits.
inline constexpr float kMouldTop = 0.95f;
/// The gauge is marked at each of these shares of the fill, and the smithy cheers at each.
inline constexpr int kFillMilestones = 4;
/// Where the pot hangs from its chain before it is moved: in the middle of its bounds.
inline constexpr engine::Vec3 kPotStart{0.35f, 3.55f, 0.35f};
/// How far the pot may go from there, across and in depth.
inline constexpr engine::Vec2 kPotReach{1.85f, 0.85f};

/// The pot on its chain, with its spout, its lava stream and the indicator of where the lava falls.
LavaPotController& AddPot(engine::Node& parent, HellForgeInputManager& input, ForgeChecker& checker,
                          HellForgeCamera& camera);
/// The checker that stays under the spout at the height of the moulds.
ForgeChecker& AddChecker(engine::Node& parent, HellForgeMinigameManager& manager);
/// A level's mould, which fills as the checker counts, and its forge animator, which finishes the level.
engine::Node& AddLevel(engine::Node& parent, const ForgeLayout& layout, LavaPotController& pot,
                       HellForgeMinigameManager& manager);
/// The height of the ground under a point: a mould's top, or the floor.
float GroundUnder(const HellForgeMinigameManager& manager, engine::Vec3 point);
/// The smithy round the forge: floor, walls, the furnace and its embers.
void AddSmithy(engine::Node& parent);
/// The blacksmith with his hammer and anvil, who watches the pour and hammers at the end.
void AddBlacksmith(engine::Node& parent, LavaPotController& pot, ForgeChecker& checker);

}  // namespace game::hell_forge
