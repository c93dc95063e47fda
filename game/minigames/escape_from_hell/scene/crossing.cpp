/*
 * Puts the mini-game's scene together and registers it. The camera, canvas, tutorial hand and
 * input surface are built once and shared, while each variant becomes a template that builds its
 * thief, rocks and gorge when the manager instantiates it. The input surface has to exist before
 * the templates, as they capture it for the thief.
 */
#include "engine/ui/label.h"
#include "game/art/scenery/stage_camera.h"
#include "game/art/ui/clips.h"
#include "game/art/ui/text_styles.h"
#include "game/face/layers.h"
#include "game/minigames/escape_from_hell/escape_from_hell.h"
#include "game/minigames/escape_from_hell/layouts.h"
#include "game/minigames/escape_from_hell/scene/pieces.h"

namespace game::escape_from_hell {
namespace {

using engine::Node;
using engine::Vec3;

/// From one side, so that the thief never hides the rock he has to judge.
constexpr art::Shot kShot{
    .Target = {-0.02f, 1.55f, 2.2f}, .Distance = 12.6f, .Pitch = 20, .Yaw = -17, .FieldOfView = 44};
constexpr float kViewDistance = 20;
constexpr Vec3 kHandPlace{1.7f, 0, 0};
constexpr engine::Placement kPromptPlace{.At = engine::anchor::kBottom, .Offset = {0, 250}, .Size = {800, 140}};

/// The tuning table gives this game no hand, so it says in words what to do, until that has been done.
void AddPrompt(Node& canvas, InputEventHandler& input)
{
    Node& prompt = AddLabel(canvas, "Prompt", "Tap to hop!", art::ui::TitleStyle(false), kPromptPlace).Node();
    prompt.Add<engine::Animator>().AddState("Throb", art::ui::Throb(prompt));
    // The first tap anywhere on the input surface removes the prompt, and that same tap also
    // starts the first hop.
    input.PointerDowned.Add(&prompt, [&prompt](const engine::PointerEvent& /*pointer*/) { prompt.Destroy(); });
}

LevelBehaviour& BuildLevel(Node& root, const Crossing& crossing, EscapeFromHellMiniGameManager& manager,
                           InputEventHandler& input)
{
    auto& level = root.Add<LevelBehaviour>();
    level.Thief = AddThief(root, input);
    // AddThief leaves this unset, and his first hop or flame goes through it.
    level.Thief->Manager = manager;
    int step = 0;
    // The starting rock is step 0 and stays out of RocksList, because the manager's first hop goes
    // to index 0, which must be the rock at step 1.
    AddSteppingStone(root, step, std::nullopt);
    for (const auto& flame : crossing) {
        level.RocksList.emplace_back(AddSteppingStone(root, ++step, flame));
    }
    // By now step is the number of hops, so the length is the z of the last rock: 6 hops make
    // 18.6.
    AddGorge(root, kStride * static_cast<float>(step), manager);
    return level;
}

MiniGameManager& BuildEscape(Node& root)
{
    auto& manager = root.Add<EscapeFromHellMiniGameManager>();
    manager.Lighting = {.CustomSkyBox = art::HellSky(kViewDistance), .CustomSun = art::AddHellSun(root)};
    manager.CameraContainer = root.AddChild("CameraContainer");
    manager.EscapeFromHellCamera = art::AddStageCamera(*manager.CameraContainer, kShot);
    manager.Canvas = engine::AddCanvas(root, "Canvas", draw_order::kMiniGameCanvas);

    Node& hand = root.AddChild("HandPlace", {.Position = kHandPlace});
    manager.Tutorial = AddTutorial(root, {{manager.EscapeFromHellCamera, HandActionTypes::Click, hand, hand}});

    const engine::Ref<InputEventHandler> input = AddInputSurface(manager.Canvas->Node());
    AddPrompt(manager.Canvas->Node(), *input);
    // The templates run later and keep a reference to their crossing, so the list that Crossings()
    // returns has to outlive them.
    for (const Crossing& crossing : Crossings()) {
        manager.LevelsList.emplace_back([&crossing, &manager, input](Node& level) -> LevelBehaviour& {
            return BuildLevel(level, crossing, manager, *input);
        });
    }
    return manager;
}

}  // namespace

MiniGameEntry EscapeFromHell()
{
    // One template is made for each crossing, so this count matches the length of LevelsList.
    return {MiniGameTypes::EscapeFromHell, static_cast<int>(Crossings().size()), BuildEscape};
}

}  // namespace game::escape_from_hell
