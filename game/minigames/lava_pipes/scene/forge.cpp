/*
 * Puts the whole scene together and describes it as a minigame entry. The builder creates the
 * manager first, since the boards and the cauldron hold on to it, then the camera, canvas and
 * surroundings, the demon, one board for each layout, and the cauldron. Pouring on any board sets
 * off the same celebration.
 */
#include "engine/ui/canvas.h"
#include "game/art/effects/effects.h"
#include "game/art/scenery/backdrop.h"
#include "game/art/scenery/stage_camera.h"
#include "game/face/layers.h"
#include "game/minigames/lava_pipes/lava_pipes.h"
#include "game/minigames/lava_pipes/rules/lava_flow.h"
#include "game/minigames/lava_pipes/scene/pieces.h"

namespace game::lava_pipes {
namespace {

using engine::Node;
using engine::Vec3;

/// Square on to the wall, which leans back by as much as the camera looks down.
constexpr art::Shot kShot{.Target = {0, 2.9f, 0}, .Distance = 15, .Pitch = 10};
constexpr art::Stage kStage{.Center = {0, 0, -1}, .Size = {5, 4}, .HasFloor = false, .HasLandmark = false};

constexpr Vec3 kOverCauldron{0, 1.1f, 0};
constexpr float kGemsScale = 0.7f;

/// As the lava pours into the cauldron: fire, a splash, gems, and the demon cheers.
void Celebrate(Node& root, LavaFlow& flow, art::Figure& demon)
{
    // Called once for each board, so whichever one is being played can set off the effects.
    flow.Poured.Add(&root, [&root, &demon] {
        art::PlayEffect(root, art::Effect::LavaSplash, kCauldronSpot + kOverCauldron);
        art::PlayEffect(root, art::Effect::FireBurst, kCauldronSpot + kOverCauldron);
        art::PlayEffect(root, art::Effect::Gems, kCauldronSpot + kOverCauldron, {.Scale = kGemsScale});
        demon.Play(art::Move::Cheer);
    });
}

MiniGameManager& BuildForge(Node& root)
{
    auto& manager = root.Add<WaterPipeMinigameManager>();
    manager.Lighting = {.CustomSkyBox = art::HellSky(kShot.Distance), .CustomSun = art::AddHellSun(root)};
    manager.WaterPipeCamera = art::AddStageCamera(root, kShot);
    manager.Canvas = engine::AddCanvas(root, "Canvas", draw_order::kMiniGameCanvas);
    art::AddHellBackdrop(root, kStage);
    AddForgeWall(root);

    // Comes before the boards, because the reactions of their pieces keep a reference to the
    // demon.
    art::Figure& demon = AddDemon(root);
    Node& wall = root.AddChild("Wall", kWallPose);
    for (const BoardLayout& layout : BoardLayouts()) {
        WaterPipeLevelBehaviour& level = AddBoard(wall, layout, manager, demon);
        // Both lists grow in step, so index i in the counts belongs to board i.
        manager.WaterPipeLevels.emplace_back(level);
        manager.ShuffledPipeCounts.push_back(layout.ShuffledPipeCount);
        Celebrate(root, level.Node().Get<LavaFlow>(), demon);
    }
    // May come after the boards, as its clip looks for a board only when it plays.
    manager.KazanAnimator = AddCauldron(root, manager);
    return manager;
}

}  // namespace

MiniGameEntry LavaPipes()
{
    // The number of variants comes from the same list that the builder loops over, so there is one
    // board for each.
    return {MiniGameTypes::LavaPipe, static_cast<int>(BoardLayouts().size()), BuildForge};
}

}  // namespace game::lava_pipes
