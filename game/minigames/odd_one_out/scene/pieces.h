#pragma once

#include "engine/render/camera.h"
#include "game/art/characters/figure.h"
#include "game/art/scenery/stage_camera.h"
#include "game/minigames/odd_one_out/layouts.h"
#include "game/minigames/odd_one_out/rules/pick_the_odd_mini_game_manager.h"
#include "game/minigames/odd_one_out/rules/pickable_object.h"
#include "game/minigames/odd_one_out/rules/shredder.h"

// The pieces that the sorting floor is put together from. The belt runs along x at z = 0 with its top at y = 0, seen
// from high enough that its top reads as a broad band; the shredder line runs behind it and higher, to the shredder on
// the right.
namespace game::odd_one_out {

inline constexpr art::Shot kShot{.Target = {0, 0.75f, 1.2f}, .Distance = 15.5f, .Pitch = 30};

/// The height of a rider's middle above the belt.
inline constexpr float kRideHeight = 0.6f;
/// The top of the cloud floor that the belt, the shredder and the columns stand on.
inline constexpr float kFloorHeight = -1.3f;
/// How far the belt reaches to either side of its middle line, front and back.
inline constexpr float kBeltHalfDepth = 1.4f;
/// Where a tapped rider lands on the shredder line, and how fast the line carries it into the shredder.
inline constexpr engine::Vec3 kTargetPlace{-1.5f, 1.3f, 2.9f};
inline constexpr float kShredderLineSpeed = 2.1f;
inline constexpr engine::Vec3 kShredderPlace{1.75f, 1.35f, 2.9f};
/// Riders reach the pool area just out of sight on the right.
inline constexpr float kPoolX = 4.2f;

/// What the belts and riders hand over to the shredder and the angel.
struct Shredding {
    engine::Ref<engine::Node> Target;
    engine::Ref<engine::Node> ShredderLine;
};

/// The sky, the clouds, the columns, the belt's frame and the crate of sorted halos.
void AddScenery(engine::Node& root);
/// The belt's frame and its band, which stay where they are.
void AddConveyor(engine::Node& root);
/// Bars across the band that run at the belt's speed, so that the band is seen to move.
void AddSlats(engine::Node& belt, float speed);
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
