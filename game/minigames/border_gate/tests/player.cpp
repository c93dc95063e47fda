#include <string>

#include "engine/render/camera.h"
#include "engine/testing/gestures.h"
#include "game/minigames/border_gate/layouts.h"
#include "game/minigames/border_gate/rules/border_heaven_character.h"
#include "game/minigames/border_gate/rules/border_heaven_controller.h"
#include "game/minigames/border_gate/rules/button_controller.h"
#include "game/minigames/border_gate/rules/xray_controller.h"
#include "game/minigames/shared/on_screen_joystick.h"
#include "game/testing/scripted_player.h"

namespace game::border_gate {
namespace {

using engine::TouchFeed;
using engine::Vec2;
using engine::gestures::kThumb;

/// Near enough on the screen for the secret to show whole in the lens.
constexpr float kSeenPixels = 60;
constexpr int kMostSweeps = 40;
constexpr int kSweepFrames = 8;
constexpr float kLookSeconds = 1;

Vec2 OnScreen(const engine::Camera& camera, const engine::Node& node)
{
    return Vec2(camera.WorldToScreen(node.Position()));
}

/// Pushes the stick toward the target and back by turns, since the scanner only moves while the push changes.
engine::Routine Sweep(const OnScreenJoystick& stick, Vec2 toward)
{
    const Vec2 middle = stick.Centre();
    const Vec2 way = glm::normalize(toward) * stick.Radius;
    TouchFeed::Press(kThumb, middle);
    for (int frame = 1; frame <= kSweepFrames; ++frame) {
        co_await engine::NextFrame();
        TouchFeed::Move(kThumb, middle + way * (static_cast<float>(frame) / kSweepFrames));
    }
    co_await engine::NextFrame();
    TouchFeed::Release(kThumb);
    co_await engine::NextFrame();
}

/// Steers the scanner onto what the soul hides, looks at it, and presses the button of the side it belongs to; to
/// lose, the other one.
engine::Routine Examine(engine::Ref<MiniGameManager> /*miniGame*/, Goal goal)
{
    const engine::Ref<BorderHeavenController> controller = BorderHeavenController::Instance;
    if (!controller->HeavenButtonController->IsEnabled() || !controller->XrayController->IsOn()) {
        co_return;
    }
    const engine::Ref<BorderHeavenCharacter> soul = controller->CurrentCharacter();
    const engine::Node& secret = *soul->XrayObjects.front();
    const engine::Camera& camera = *controller->Camera;
    const OnScreenJoystick& stick = *controller->XrayController->_joystick;
    for (int sweep = 0; sweep < kMostSweeps; ++sweep) {
        const Vec2 off = OnScreen(camera, secret) - OnScreen(camera, controller->XrayController->Node());
        if (glm::length(off) < kSeenPixels) {
            break;
        }
        co_await Sweep(stick, off);
    }
    co_await engine::Seconds(kLookSeconds);

    bool isHeavenly = false;
    for (const Secret kind : kSecrets) {
        if (secret.Name() == NameOf(kind)) {
            isHeavenly = IsHeavenly(kind);
        }
    }
    const bool toHeaven = isHeavenly == (goal == Goal::Win);
    const ButtonController& button = toHeaven ? *controller->HeavenButtonController : *controller->HellButtonController;
    co_await engine::gestures::TapOn(button.Node());
}

}  // namespace

ScriptedPlayers Players()
{
    return {{MiniGameTypes::BorderHeaven, Examine}};
}

}  // namespace game::border_gate
