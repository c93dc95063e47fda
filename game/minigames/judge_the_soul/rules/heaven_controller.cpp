/*
 * Shows heaven's side of a verdict: Control sets light, wings and halo directly from the preview,
 * Open animates them on to full after a pause, and Close fades the light alone.
 */
#include "game/minigames/judge_the_soul/rules/heaven_controller.h"

#include "game/minigames/judge_the_soul/rules/fade_light.h"

namespace game::judge_the_soul {
namespace {

using engine::Ease;
using engine::Tween;

/// The soul holds its breath for this many control times before it rises.
constexpr float kHesitation = 3;
constexpr float kUnfoldSeconds = 0.3f;

}  // namespace

void HeavenController::Control(float value, const Character& soul)
{
    HeavenLight->Intensity = kFullLight * value;
    soul.WingsParent->SetLocalScale(value);
    soul.Wing1->SetLocalEuler({0, 0, kWingSpread * value});
    soul.Wing2->SetLocalEuler({0, 0, -kWingSpread * value});
    soul.Halo->SetLocalScale(value);
}

void HeavenController::Open(Character& soul)
{
    StartRoutine(*this, OpenLate(soul));
}

void HeavenController::Close()
{
    FadeLight(*HeavenLight, 0, CloseTime);
}

// Takes its own Ref by value, because the routine outlives the call to Open and uses the soul
// after the wait.
engine::Routine HeavenController::OpenLate(engine::Ref<Character> soul)
{
    co_await engine::Seconds(ControlTime * kHesitation);
    soul->Rise();
    // The fade starts at the intensity that the preview left, so a light that is half up brightens
    // on without a jump.
    FadeLight(*HeavenLight, kFullLight, OpenTime);
    Tween::Scale(*soul->WingsParent, engine::Vec3(1), kUnfoldSeconds).Eased(Ease::InOutBack);
    Tween::Scale(*soul->Halo, engine::Vec3(1), kUnfoldSeconds).Eased(Ease::InOutBack);
    Tween::RotateLocalZ(*soul->Wing1, kWingSpread, kUnfoldSeconds).Eased(Ease::InOutBack);
    Tween::RotateLocalZ(*soul->Wing2, -kWingSpread, kUnfoldSeconds).Eased(Ease::InOutBack);
}

}  // namespace game::judge_the_soul
