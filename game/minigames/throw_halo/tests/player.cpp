/*
 * Plays the game as a finger would, for the scripted player and the tests. Throw is a routine for
 * one halo: it looks, picks a soul, then drags, steadies and lets go. DragToBless does the aiming
 * by running the throw controller's arithmetic backwards from a point on the water to a drag on
 * the screen. Players registers the routine for this minigame.
 */
#include <algorithm>

#include "engine/testing/gestures.h"
#include "game/minigames/throw_halo/rules/character.h"
#include "game/minigames/throw_halo/rules/drift.h"
#include "game/minigames/throw_halo/rules/parabola_fly.h"
#include "game/minigames/throw_halo/rules/throw_controller.h"
#include "game/minigames/throw_halo/rules/throw_halo_controller.h"
#include "game/minigames/throw_halo/tests/aim.h"
#include "game/testing/scripted_player.h"

namespace game::throw_halo {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kLookingSeconds = 1;
constexpr float kDragSeconds = 0.7f;
constexpr float kSteadyingSeconds = 0.6f;
/// A halo that is to come down on a head is aimed at the water this much beyond it.
constexpr float kOvershoot = 1.12f;

/// Blesses the nearest soul that is left, or lets the halo drop into the water.
engine::Routine Throw(engine::Ref<MiniGameManager> miniGame, Goal goal)
{
    // While nothing listens for a press, a gesture would be lost, so this turn is left out.
    if (!ThrowHaloController::Instance->InputHandler->PointerDowned.HasHandlers()) {
        co_return;
    }
    co_await engine::Seconds(kLookingSeconds);

    const auto souls = miniGame->Node().FindAllInChildren<CharacterBehaviour>();
    // Chosen after the pause, so that a soul that began to rise meanwhile is passed over.
    const auto soul = std::ranges::find_if(souls, [](const auto& each) { return !each->IsRising(); });
    if (goal == Goal::Lose || soul == souls.end()) {
        // A tap has no drag, so the halo isn't aimed at a soul.
        co_await engine::gestures::Tap(kGrip);
        co_return;
    }
    // Worked out before the finger goes down, for the 0.7 + 0.6 = 1.3 seconds until it lets go.
    // The soul isn't touched after this.
    const Vec2 to = kGrip + DragToBless(**soul, kDragSeconds + kSteadyingSeconds);
    engine::TouchFeed::Press(engine::gestures::kThumb, kGrip);
    co_await engine::gestures::Slide(kGrip, to, kDragSeconds);
    co_await engine::RealSeconds(kSteadyingSeconds);
    engine::TouchFeed::Release(engine::gestures::kThumb);
    co_await engine::NextFrame();
}

}  // namespace

Vec2 DragToBless(const CharacterBehaviour& soul, float seconds)
{
    const ThrowHaloThrowController& aim = *ThrowHaloController::Instance->ThrowController;
    Vec3 way = soul.Node().Position() - aim.StartPoint->Position();
    // The soul drifts on during the drag and the flight, so the aim leads it by both. It must have
    // a Drift on a node above it.
    way.x += soul.Node().FindInParents<Drift>()->ShiftIn(seconds + way.z * kOvershoot / ParabolaFly::kSpeed);
    const Vec2 power{aim.HorizontalThrowPower * aim.HorizontalGap(), aim.VerticalThrowPower * aim.VerticalGap()};
    // Power times the multiplier is how far the aim moves for each unit of drag, and the aim moves
    // against the drag. At 0.01, a way of 1 across and 5 ahead gives (-100, -560), the 5 being
    // stretched to 5.6 by the overshoot.
    return -Vec2(way.x, way.z * kOvershoot) / (power * aim.TouchPositionMultiplier);
}

ScriptedPlayers Players()
{
    return {{MiniGameTypes::ThrowHalo, Throw}};
}

}  // namespace game::throw_halo
