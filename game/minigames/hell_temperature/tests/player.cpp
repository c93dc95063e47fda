/*
 * Plays the minigame by script: the routine holds one finger down and circles the knob until it
 * reads hot, and Players offers that routine to the tests.
 */
#include "engine/render/camera.h"
#include "engine/testing/gestures.h"
#include "game/minigames/hell_temperature/rules/knob_controller.h"
#include "game/testing/scripted_player.h"

namespace game::hell_temperature {
namespace {

constexpr float kCirclePixels = 180;
constexpr float kDegreesPerFrame = 4;
/// In case the press landed on something that floated over the knob.
constexpr float kLongestWind = 10 * 360;

/// Circles the knob without lifting the finger.
engine::Routine Wind(engine::Ref<MiniGameManager> miniGame, Goal /*goal*/)
{
    const engine::Ref knob = miniGame->Node().FindInChildren<HellTemperatureKnobController>();
    const engine::Vec2 middle = miniGame->MiniGameCamera()->WorldToScreen(knob->Node().Position());
    engine::TouchFeed::Press(engine::gestures::kThumb, middle);
    // The angle limit ends the loop even if the knob never gets hot: at 4 degrees a frame, one
    // turn takes 90 frames and the ten turns 900.
    for (float angle = 0; knob->CurrentTemp() < knob->Temperature.Hot && angle < kLongestWind;
         angle += kDegreesPerFrame) {
        engine::TouchFeed::Move(
            engine::gestures::kThumb,
            middle + kCirclePixels * engine::Vec2(engine::SinDegrees(angle), engine::CosDegrees(angle)));
        co_await engine::NextFrame();
    }
    engine::TouchFeed::Release(engine::gestures::kThumb);
    co_await engine::Seconds(1);
}

}  // namespace

ScriptedPlayers Players()
{
    return {{MiniGameTypes::HellTemperature, Wind}};
}

}  // namespace game::hell_temperature
