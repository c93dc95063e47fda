/*
 * Moves the trapdoor, its lights and fire, and the soul's horns. Control sets poses and
 * intensities directly from the drag, so it can be called repeatedly, while Open and Close start
 * timed swings from wherever the preview left the panels.
 */
#include "game/minigames/judge_the_soul/rules/hell_gate_controller.h"

#include "game/minigames/judge_the_soul/rules/fade_light.h"

namespace game::judge_the_soul {
namespace {

constexpr float kAjarDegrees = -20;
constexpr float kOpenDegrees = -80;
/// Fire shows once the preview has opened a gap for it.
constexpr float kFireThreshold = 0.2f;
/// The share of the daylight that a full preview takes away.
constexpr float kGloom = 0.6f;

}  // namespace

void HellGateController::Control(float value, const Character& soul)
{
    Panel1->SetLocalEuler({0, 0, kAjarDegrees * value});
    // SetLocalEuler takes all three angles, so the yaw is given again. At a value of 0.5 the panel
    // tilts by -10 degrees.
    Panel2->SetLocalEuler({0, kPanel2Yaw, kAjarDegrees * value});
    HellLight->Intensity = kFullLight * value;
    SmallFire->Node().SetActive(value > kFireThreshold);
    SceneLight->Intensity = 1 - kGloom * value;
    soul.Horn1->SetLocalScale(value);
    soul.Horn2->SetLocalScale(value);
}

void HellGateController::Open()
{
    SwingPanels(kOpenDegrees, OpenTime);
    HellLight->Intensity = kFullLight;
    HellFireAnimator->SetTrigger("Disable");
    SmallFire->Node().SetActive(true);
}

void HellGateController::Close()
{
    SwingPanels(0, CloseTime);
    SmallFire->Node().SetActive(false);
    FadeLight(*HellLight, 0, CloseTime);
    // Open leaves the daylight as the preview dimmed it, so it is brought back here.
    FadeLight(*SceneLight, 1, ControlTime);
}

void HellGateController::SwingPanels(float degrees, float seconds)
{
    for (const engine::Ref<engine::Node>& panel : {Panel1, Panel2}) {
        // A swing still under way would compete with the new one for the same angle.
        engine::Tween::CancelAll(*panel);
        engine::Tween::RotateLocalZ(*panel, degrees, seconds);
    }
}

}  // namespace game::judge_the_soul
