/*
 * Lays clouds or lava with rocks round the table, as the twin asks, and adds the stage camera,
 * which goes back to the caller. The land hangs from the table, so the heights here are measured
 * from the table's top and the scenery moves with it.
 */
#include "game/art/effects/glow.h"
#include "game/art/scenery/clouds.h"
#include "game/art/scenery/liquids.h"
#include "game/art/scenery/rocks.h"
#include "game/art/scenery/scenery.h"
#include "game/art/scenery/stage_camera.h"
#include "game/minigames/coin_push/scene/pieces.h"

namespace game::coin_push {
namespace {

using engine::Node;

/// From high over the near end, so that the whole top shows between the HUD and the banner.
constexpr art::Shot kShot{.Target = {0, 0, 0.55f}, .Distance = 17, .Pitch = 50};
/// How far below the top the land lies.
constexpr float kCloudsBelow = 2.6f;
// The lava at 3.2 and the clouds at 2.6 both lie above the ground that catches fallen coins, which
// is centred 4 below the top.
constexpr float kLavaBelow = 3.2f;

void AddHeavenLand(Node& land)
{
    art::AddCloudFloor(land, {0, -kCloudsBelow, 2}, {16, 22}, {.HasRims = false, .IsCoarse = true});
    // Mirrors each cloud across the table. Their centres are at least 4.2 from the middle, well
    // outside the top's half width of 2.5.
    for (const float side : {-1.0f, 1.0f}) {
        art::AddCloud(land, {side * 4.4f, -1.6f, -3.5f}, 1.3f, 1);
        art::AddCloud(land, {side * 4.8f, -1.4f, 1.5f}, 1.5f, 2);
        art::AddCloud(land, {side * 4.2f, -1.2f, 6.0f}, 1.4f, 0);
    }
    art::AddTwinkles(land, {0, 1.5f, 1}, {9, 2.5f, 10}, 16);
}

void AddHellLand(Node& land)
{
    art::AddLavaSea(land, {0, -kLavaBelow, 0});
    for (const float side : {-1.0f, 1.0f}) {
        art::AddRock(land, {side * 4.3f, -1.8f, -3.2f}, 1.1f, 0);
        art::AddRock(land, {side * 4.6f, -1.6f, 1.8f}, 1.2f, 1);
        art::AddRock(land, {side * 4.1f, -1.4f, 6.2f}, 1.0f, 2);
    }
    art::AddEmbers(land, {0, 0.5f, 1}, {9, 3, 10}, 20);
}

}  // namespace

engine::Camera& AddSurroundings(Node& table, const Twin& twin)
{
    Node& land = table.AddChild("Land");
    land.Add<art::Scenery>();
    twin.IsHeaven ? AddHeavenLand(land) : AddHellLand(land);
    return art::AddStageCamera(table, kShot);
}

}  // namespace game::coin_push
