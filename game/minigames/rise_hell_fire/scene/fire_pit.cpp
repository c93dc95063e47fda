#include "engine/ui/canvas.h"
#include "game/art/effects/effects.h"
#include "game/art/scenery/backdrop.h"
#include "game/art/scenery/rocks.h"
#include "game/art/scenery/stage_camera.h"
#include "game/core/layers.h"
#include "game/minigames/rise_hell_fire/rise_hell_fire.h"
#include "game/minigames/rise_hell_fire/rules/manager.h"
#include "game/minigames/rise_hell_fire/scene/pieces.h"

namespace game::rise_hell_fire {
namespace {

using engine::Node;
using engine::Vec3;

constexpr art::Shot kShot{.Target = {0, 1.4f, 0}, .Distance = 13.5f};
constexpr art::Stage kStage{.Center = {0, 0, 0.5f}, .Size = {6.4f, 9}};

void ApplyTuning(HellFireHandler& handler, RiseHellFireInputHandler& input, const FireTuning& tuning)
{
    handler.CurrentRiseValue = tuning.Start;
    handler.InitRiseValue = tuning.Floor;
    handler.FireRiseConstant = tuning.RisePerStroke;
    handler.FireDecreaseConstant = tuning.FallPerStep;
    handler.TargetRiseValue = tuning.Target;
    handler.BurnOutTimer = tuning.StepSeconds;
    input.DragDataClampValueY = tuning.StrokeShare;
}

/// Sparks fly from every brazier when the thermometer is full, and smoke when the fires go out for good.
void Celebrate(Node& root, RiseHellFireMinigameManager& manager, HellFireHandler& handler)
{
    handler.OnFinish.Add(&root, [&root, &handler] {
        for (const engine::Ref<HellFireBehaviour>& fire : handler.HellFireBehaviours) {
            art::PlayEffect(root, art::Effect::FireBurst, fire->Node().Position() + Vec3(0, 1, 0));
        }
        art::PlayEffect(root, art::Effect::Gems, kDemonSpot + Vec3(0, 3, -1));
    });
    manager.Finished.Add(&root, [&root](bool isSuccessful, const sdk::Parameters&) {
        if (!isSuccessful) {
            art::PlayEffect(root, art::Effect::Smoke, kDemonSpot + Vec3(0, 1.5f, -1), {.Scale = 2});
        }
    });
}

MiniGameManager& BuildFirePit(Node& root)
{
    const FireLayout& layout = FireLayouts().front();
    auto& manager = root.Add<RiseHellFireMinigameManager>();
    manager.Lighting = {.CustomSkyBox = art::HellSky(kShot.Distance), .CustomSun = art::AddHellSun(root)};
    manager.Camera = art::AddStageCamera(root, kShot);
    manager.Canvas = engine::AddCanvas(root, "Canvas", draw_order::kMiniGameCanvas);
    art::AddHellBackdrop(root, kStage);

    auto& handler = root.AddChild("HellFire").Add<HellFireHandler>();
    manager.Fire = handler;
    handler.Manager = manager;
    AddControls(root, manager.Canvas->Node(), handler, *manager.Camera);
    ApplyTuning(handler, *handler.HellFireInputHandler, layout.Tuning);

    for (const BrazierLayout& brazier : layout.Braziers) {
        handler.HellFireBehaviours.emplace_back(AddBrazier(root, brazier));
    }
    handler.Character = AddDemon(root, *handler.HellFireInputHandler);
    handler.Thermometer = AddThermometer(manager.Canvas->Node());
    handler.Thermometer->Handler = handler;
    Celebrate(root, manager, handler);
    return manager;
}

}  // namespace

MiniGameEntry RiseHellFire()
{
    return {MiniGameTypes::RiseHellFire, static_cast<int>(FireLayouts().size()), BuildFirePit};
}

}  // namespace game::rise_hell_fire
