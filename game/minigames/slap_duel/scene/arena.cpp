#include "engine/core/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/art/scenery/backdrop.h"
#include "game/art/scenery/stage_camera.h"
#include "game/face/easy_tutorial_handler.h"
#include "game/face/layers.h"
#include "game/minigames/slap_duel/rules/input_field.h"
#include "game/minigames/slap_duel/rules/slap_manager.h"
#include "game/minigames/slap_duel/scene/pieces.h"
#include "game/minigames/slap_duel/slap_duel.h"

namespace game::slap_duel {
namespace {

using engine::Node;
using engine::Vec3;

/// Close on the two, who stand a little above the middle of the screen with the gauge below them; far enough back
/// that a cheer or a trident raised at the win stays under the HUD.
constexpr art::Shot kShot{.Target = {0, 0.85f, 0}, .Distance = 11.4f, .Pitch = 9};
/// No gate or portal: behind two standing figures it would rise into the HUD's band.
constexpr art::Stage kStage{.Center = {0, 0, 2}, .Size = {4.4f, 8}, .HasLandmark = false};
/// Where the tutorial hand taps: the middle of the gauge, in screen pixels, and how far into the scene it is placed.
constexpr engine::Vec2 kHandOnGauge{540, 430};
constexpr float kHandDepth = 5;
/// The hearts' rows, from the middle of the screen.
constexpr float kHeartsX = 280;

/// All that tells the twins apart but their managers.
struct Twin {
    bool IsHeaven = true;
    const std::vector<DuelLayout>& (*Duels)() = nullptr;
    engine::Skybox (*Sky)(float viewDistance) = nullptr;
    engine::Light& (*AddSun)(Node& parent) = nullptr;
    Node& (*AddBackdrop)(Node& parent, const art::Stage& stage) = nullptr;
};

constexpr Twin kHeavenTwin{true, HolyDuels, art::HeavenSky, art::AddHeavenSun, art::AddHeavenBackdrop};
constexpr Twin kHellTwin{false, EvilDuels, art::HellSky, art::AddHellSun, art::AddHellBackdrop};

/// The tap that the hand shows, on the gauge.
EasyTutorialHandler& AddHand(Node& root, engine::Camera& camera)
{
    const Vec3 onGauge = camera.ScreenToWorld(Vec3(kHandOnGauge, kHandDepth));
    Node& point = root.AddChild("HandPoint", {.Position = onGauge});
    return AddTutorial(root, {{camera, HandActionTypes::Click, point, point}}).Handler();
}

MiniGameManager& BuildArena(SlapManager& manager, const Twin& twin)
{
    Node& root = manager.Node();
    engine::Light& sun = twin.AddSun(root);
    manager.Lighting = {.CustomSkyBox = twin.Sky(art::kViewDistance), .CustomSun = sun};
    twin.AddBackdrop(root, kStage);

    SlapController& controller = root.AddChild("Controller").Add<SlapController>();
    manager.Controller = controller;
    controller.Manager = manager;
    controller.Camera = art::AddStageCamera(root, kShot);
    controller.Canvas = engine::AddCanvas(root, "Canvas", draw_order::kMiniGameCanvas);
    Node& canvas = controller.Canvas->Node();
    controller.EnemyHearts = AddHearts(canvas, "EnemyHearts", kHeartsX);
    controller.CharacterHearts = AddHearts(canvas, "CharacterHearts", -kHeartsX);
    controller.Indicator = AddGauge(canvas);
    // Last, so that it lies over everything else of the canvas and hears every tap.
    controller.InputField = engine::AddTouchArea(canvas, "InputField").Node().Add<InputField>();
    controller.Indicator->InputField = controller.InputField;
    controller.EasyTutorialHandler = AddHand(root, *controller.Camera);

    for (const DuelLayout& duel : twin.Duels()) {
        controller.Levels.emplace_back([&duel, isHeaven = twin.IsHeaven](Node& level) -> SlapLevel& {
            return BuildDuellists(level, duel, isHeaven);
        });
    }
    return manager;
}

template <class Manager>
MiniGameEntry EntryOf(MiniGameTypes type, const Twin& twin)
{
    return {type, static_cast<int>(twin.Duels().size()),
            [&twin](Node& root) -> MiniGameManager& { return BuildArena(root.Add<Manager>(), twin); }};
}

}  // namespace

MiniGameEntry HolySlap()
{
    return EntryOf<HolySlapMiniGameManager>(MiniGameTypes::HolySlap, kHeavenTwin);
}

MiniGameEntry EvilSlap()
{
    return EntryOf<EvilSlapMiniGameManager>(MiniGameTypes::EvilSlap, kHellTwin);
}

}  // namespace game::slap_duel
