#include <algorithm>
#include <cmath>

#include "engine/core/screen.h"
#include "engine/testing/gestures.h"
#include "engine/ui/input.h"
#include "game/minigames/slap_duel/layouts.h"
#include "game/minigames/slap_duel/rules/indicator.h"
#include "game/minigames/slap_duel/rules/input_field.h"
#include "game/minigames/slap_duel/rules/slap_controller.h"
#include "game/testing/scripted_player.h"

namespace game::slap_duel {
namespace {

using engine::TouchFeed;

/// A player who waits for the green aims at its middle half; one who means to miss keeps this far into the red.
constexpr float kGreenShare = 0.25f;
constexpr float kRedMargin = 6;
/// How long one finger waits on the screen for the needle before it gives up and looks again.
constexpr float kPatience = 4;

bool IsAimedAt(const IndicatorValues& gauge, float angle, Goal goal)
{
    if (goal == Goal::Lose) {
        return angle < gauge.Yellow0 - kRedMargin || angle > gauge.Red1 + kRedMargin;
    }
    const float middle = (gauge.Green + gauge.Yellow1) / 2;
    return std::abs(angle - middle) <= (gauge.Yellow1 - gauge.Green) * kGreenShare;
}

bool IsOpen(const engine::Ref<SlapController>& duel)
{
    return duel && duel->InputField->InputAllowed && duel->Indicator->IsSwinging();
}

/// Rests a finger on the screen and lifts it, which is when the tap counts, on the frame before the needle reaches
/// the zone that it aims at.
engine::Routine Slap(engine::Ref<MiniGameManager> /*miniGame*/, Goal goal)
{
    const engine::Ref<SlapController> duel = SlapController::Instance;
    if (!IsOpen(duel)) {
        co_await engine::NextFrame();
        co_return;
    }
    const engine::Vec2 point = engine::Screen::Size() / 2.0f;
    TouchFeed::Press(engine::gestures::kThumb, point);
    float previous = duel->Indicator->NeedleAngle();
    for (float waited = 0; waited < kPatience && IsOpen(duel); waited += engine::Time::Delta()) {
        co_await engine::NextFrame();
        if (!IsOpen(duel)) {
            break;
        }
        const float angle = duel->Indicator->NeedleAngle();
        const float next = std::clamp(2 * angle - previous, 0.0f, kSweepDegrees);
        previous = angle;
        if (IsAimedAt(duel->Indicator->CurrentValues(), next, goal)) {
            break;
        }
    }
    TouchFeed::Release(engine::gestures::kThumb);
    co_await engine::NextFrame();
}

}  // namespace

ScriptedPlayers Players()
{
    return {{MiniGameTypes::HolySlap, Slap}, {MiniGameTypes::EvilSlap, Slap}};
}

}  // namespace game::slap_duel
