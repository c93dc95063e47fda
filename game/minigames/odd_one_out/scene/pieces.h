#pragma once

#include "engine/render/camera.h"
#include "game/art/characters/figure.h"
#include "game/art/scenery/stage_camera.h"
#include "game/minigames/odd_one_out/layouts.h"
#include "game/minigames/odd_one_out/rules/pick_the_odd_mini_game_manager.h"
#include "game/minigames/odd_one_out/rules/pickable_object.h"
#include "game/minigames/odd_one_out/rules/shredder.h"

// The pieces that the sorting floor is put together from. The belt runs along x at z = 0 with its top at y = 0; the
// shredder line runs above it, to the shredder on the right.
namespace game::odd_one_out {

inline constexpr art::Shot kShot{.Target = {0, 1.7f, 0}, .Distance = 15.5f, .Pitch = 20};

/// The height of a rider's middle above the belt.
inline constexpr float kRideHeight = 0.6f;
/// Where a tapped rider lands on the shredder line, and how fast the line carries it into the shredder.
inline constexpr engine::Vec3 kTargetPlace{-1.2f, 3.55f, 0};
inline constexpr float kShredderLineSpeed = 1.7f;
inline constexpr engine::Vec3 kShredderPlace{1.6f, 3.6f, 0};
/// Riders reach the pool area just out of sight on the right.
inline constexpr float kPoolX = 4.2f;

/// What the belts and riders hand over to the shredder and the angel.
struct Shredding {
    engine::Ref<engine::Node> Target;
    engine::Ref<engine::Node> ShredderLine;
};

/// The sky, the clouds, the belt's frame and the chute of the shredder line.
void AddScenery(engine::Node& root);
/// The shredder with its label, trigger and burst, and the moving shredder line that leads into it.
PickTheOddBurstBehaviour& AddShredder(engine::Node& root, MiniGameManager& manager, Shredding& shredding);
/// A belt that carries its riders round, switched off until the manager chooses it. Its odd riders are added to the
/// manager's lists.
engine::Node& AddBelt(engine::Node& root, const BeltLayout& layout, const Shredding& shredding,
                      PickTheOddMiniGameManager& manager);
/// One rider, put on the belt at x.
engine::Node& AddRider(engine::Node& belt, Rider rider, float x, const Shredding& shredding);
/// The angel inspector behind the belt, who answers the taps and the shredder.
art::Figure& AddInspector(engine::Node& root, PickTheOddMiniGameManager& manager, PickTheOddBurstBehaviour& shredder);

}  // namespace game::odd_one_out
