#include "engine/ui/canvas.h"
#include "game/art/effects/effects.h"
#include "game/art/props/treasure.h"
#include "game/art/scenery/backdrop.h"
#include "game/art/scenery/rocks.h"
#include "game/art/scenery/stage_camera.h"
#include "game/face/layers.h"
#include "game/minigames/rise_hell_fire/rise_hell_fire.h"
#include "game/minigames/rise_hell_fire/rules/manager.h"
#include "game/minigames/rise_hell_fire/scene/pieces.h"

namespace game::rise_hell_fire {
namespace {

using engine::Node;
using engine::Vec3;

constexpr art::Shot kShot{.Target = {0, 1.05f, -0.6f}, .Distance = 12.5f, .Pitch = 14};
/// No portal: it would stand behind the demon's head, up in the HUD, and the braziers are this pit's landmark.
constexpr art::Stage kStage{.Center = {0, 0, 0.5f}, .Size = {6.4f, 9}, .HasFloor = false, .HasLandmark = false};
constexpr float kStageRadius = 1.5f;

/// Isles in the lava before the stage, with the demon's takings heaped on them.
struct Hoard {
    engine::Vec3 Top{0};
    float Radius = 0;
    art::PileSize Pile = art::PileSize::Small;
};

/// Well inside the screen's edges, in front of the near braziers.
constexpr Hoard kHoards[] = {{{-1.2f, -0.25f, -3.6f}, 0.7f, art::PileSize::Small},
                             {{1.25f, -0.3f, -3.4f}, 0.6f, art::PileSize::Small}};

constexpr Vec3 kAboveBrazier{0, 1, 0};
/// Before the demon's chest, low enough that the gems fall back before they reach the HUD.
constexpr Vec3 kAboveDemon{0, 1.3f, -1.4f};
constexpr float kGemsScale = 0.7f;
constexpr Vec3 kBeforeDemon{0, 1.5f, -1};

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

void AddIsles(Node& root)
{
    art::AddRockIsle(root, kDemonSpot, kStageRadius, 2);
    int variant = 3;
    for (const Hoard& hoard : kHoards) {
        art::AddRockIsle(root, hoard.Top, hoard.Radius, variant++);
        art::AddPile(root, art::Money::Gem, hoard.Pile, {.Position = hoard.Top});
    }
}

/// Every brazier bursts into flame and gems fly when the thermometer is full; smoke rises when the fires go out for
/// good.
void Celebrate(Node& root, RiseHellFireMinigameManager& manager, HellFireHandler& handler)
{
    handler.OnFinish.Add(&root, [&root, &handler] {
        for (const engine::Ref<HellFireBehaviour>& fire : handler.HellFireBehaviours) {
            art::PlayEffect(root, art::Effect::FireBurst, fire->Node().Position() + kAboveBrazier);
        }
        art::PlayEffect(root, art::Effect::Gems, kDemonSpot + kAboveDemon, {.Scale = kGemsScale});
    });
    manager.Finished.Add(&root, [&root](bool isSuccessful, const sdk::Parameters&) {
        if (!isSuccessful) {
            art::PlayEffect(root, art::Effect::Smoke, kDemonSpot + kBeforeDemon, {.Scale = 2});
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
    AddIsles(root);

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
