/*
 * Builds the scene of the mini-game and gives the entry that it is started from. BuildAltar makes
 * the manager and its camera first, because the boards and the hand need them, then one board for
 * each layout, and last the angel, who listens to the boards in LevelsList. That list keeps the
 * order of Boards(), so a variant's index picks its own layout.
 */
#include "engine/ui/canvas.h"
#include "game/art/effects/glow.h"
#include "game/art/scenery/backdrop.h"
#include "game/art/scenery/clouds.h"
#include "game/art/scenery/marble.h"
#include "game/face/layers.h"
#include "game/minigames/halo_stack/halo_stack.h"
#include "game/minigames/halo_stack/scene/pieces.h"

namespace game::halo_stack {
namespace {

using namespace engine;

constexpr float kAltarRadius = 3.7f;
/// The round altar is pressed into an oval that holds the row of poles.
constexpr float kAltarDepth = 0.34f;
constexpr float kHandSeconds = 1.1f;
constexpr int kTwinkles = 14;

}  // namespace

void AddScenery(Node& root)
{
    art::AddHeavenBackdrop(root, {.Center = {0, -1.5f, 1}, .Size = {8, 10}, .HasLandmark = false});
    art::AddRays(root, {0, 2.4f, 4.5f}, 10, art::colors::kPaleGold.WithAlpha(0.3f));
    art::AddCloudPlatform(root, {0, 0.4f, 3.4f}, 1.5f);
    // Wider by 0.4 and less flattened, the step shows all round the altar: its depth is 4.1 *
    // 0.39, about 1.60, against 3.7 * 0.34, about 1.26.
    art::AddRoundStep(root, {0, -0.5f, 0}, kAltarRadius + 0.4f, art::colors::kHeavenBlue)
        .SetLocalScale({1, 1, kAltarDepth + 0.05f});
    // Sunk by its own height, so that its top lies at y = 0, where the poles stand.
    art::AddDais(root, -kUp * art::kDaisHeight, kAltarRadius, art::colors::kPink).SetLocalScale({1, 1, kAltarDepth});
    art::AddCloudBank(root, {-4.6f, -1.4f, -1.6f}, {4.6f, -1.4f, -1.6f}, 1.1f);
    art::AddTwinkles(root, {0, 1.6f, 0.5f}, {7, 2.4f, 2}, kTwinkles);
}

namespace {

/// Points the hand from the first halo that can go to an empty pole, to that pole.
GenericTutorialBehaviour& AddHint(Node& root, Camera& camera, const RingStackLevelHandler& level)
{
    Ref<engine::Node> from;
    Ref<engine::Node> to;
    // RingsOnPole is read because the stacks are empty until Initialize. On the first board the
    // hand goes from the top pink halo of the left pole to the lowest slot of the right one.
    for (const auto& pole : level.LevelPoles) {
        if (!from && !pole->RingsOnPole.empty()) {
            from = pole->RingsOnPole.back()->Node();
        }
        if (!to && pole->RingsOnPole.empty()) {
            to = pole->Transforms.front();
        }
    }
    return AddTutorial(root, {{camera, HandActionTypes::Drag, from, to, LoopTypes::Normal, kHandSeconds}});
}

MiniGameManager& BuildAltar(Node& root)
{
    auto& manager = root.Add<RingStackMiniGameManager>();
    manager.Lighting = {.CustomSkyBox = art::HeavenSky(), .CustomSun = art::AddHeavenSun(root)};
    manager.RingStackCamera = art::AddStageCamera(root, kShot);
    manager.Canvas = AddCanvas(root, "Canvas", draw_order::kMiniGameCanvas);
    AddScenery(root);
    for (const BoardLayout& layout : Boards()) {
        RingStackLevelHandler& level = AddBoard(root, layout, manager);
        level.TutorialHandler = &AddHint(level.Node(), *manager.RingStackCamera, level).Handler();
        manager.LevelsList.emplace_back(level);
    }
    manager.CurrentLevel = manager.LevelsList.front();
    AddAngel(root, manager);
    return manager;
}

}  // namespace

MiniGameEntry HaloStack()
{
    return {MiniGameTypes::HaloStack, static_cast<int>(Boards().size()), BuildAltar};
}

}  // namespace game::halo_stack
