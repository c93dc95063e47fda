/*
 * Sets up the minigame around its yards: the manager with its sky, sun, camera and canvas, the
 * touch area that steers the thief, and the prompt. BuildStealth builds no yard itself but gives
 * the manager one builder for each layout, which calls BuildLevel when it is run. EscapeMaster
 * hands out the entry that names BuildStealth.
 */
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/art/scenery/stage_camera.h"
#include "game/art/ui/clips.h"
#include "game/art/ui/text_styles.h"
#include "game/face/layers.h"
#include "game/minigames/stealth_master/scene/pieces.h"
#include "game/minigames/stealth_master/stealth_master.h"

namespace game::stealth_master {
namespace {

using engine::Node;

/// From above the near wall, looking down over the yard to its door.
constexpr art::Shot kShot{.Target = {0, 0, 1.7f}, .Distance = 19, .Pitch = 47, .FieldOfView = 36};
constexpr float kViewDistance = 17;
constexpr engine::Placement kPromptPlace{.At = engine::anchor::kBottom, .Offset = {0, 190}, .Size = {900, 120}};

/// The tuning table gives this game no hand, so it says in words what to do until the thief first walks.
void AddPrompt(Node& canvas, StealthMasterInputManager& stick)
{
    Node& prompt =
        AddLabel(canvas, "Prompt", "Drag to sneak, let go to hide!", art::ui::TitleStyle(false, 64), kPromptPlace)
            .Node();
    prompt.Add<engine::Animator>().AddState("Throb", art::ui::Throb(prompt));
    // The first drag destroys the prompt. The prompt is also passed as the owner of the handler,
    // which refers to it and must not outlive it.
    stick.OnDragged.Add(&prompt, [&prompt](engine::Vec3 /*steering*/) { prompt.Destroy(); });
}

MiniGameManager& BuildStealth(Node& root)
{
    auto& manager = root.Add<StealthMasterMiniGameManager>();
    manager.Lighting = {.CustomSkyBox = art::HellSky(kViewDistance), .CustomSun = art::AddHellSun(root)};
    manager.StealthMasterCamera = art::AddStageCamera(root, kShot);
    manager.StealthMasterCanvas = engine::AddCanvas(root, "Canvas", draw_order::kMiniGameCanvas);

    const engine::Ref stick =
        engine::AddTouchArea(manager.StealthMasterCanvas->Node(), "Stick").Node().Add<StealthMasterInputManager>();
    AddPrompt(manager.StealthMasterCanvas->Node(), *stick);
    for (int variant = 0; variant < static_cast<int>(YardLayouts().size()); ++variant) {
        // The variant is copied, since the loop variable is gone by the time a builder runs. The
        // manager is held by reference and owns the list, so it is there whenever its builders
        // are.
        manager.LevelsList.emplace_back([variant, &manager, stick](Node& level) -> StealthLevelManager& {
            return BuildLevel(level, YardLayouts()[variant], variant, manager, *stick);
        });
    }
    return manager;
}

}  // namespace

MiniGameEntry EscapeMaster()
{
    // The number of levels comes from the same list that BuildStealth loops over, so a new layout
    // needs no change here.
    return {MiniGameTypes::EscapeMaster, static_cast<int>(YardLayouts().size()), BuildStealth};
}

}  // namespace game::stealth_master
