#include "engine/core/screen.h"
#include "engine/testing/gestures.h"
#include "game/minigames/rise_hell_fire/rules/hell_fire_handler.h"
#include "game/testing/scripted_player.h"

namespace game::rise_hell_fire {
namespace {

using engine::TouchFeed;
using engine::Vec2;

constexpr Vec2 kRubSpot{540, 760};
/// Well past the length of a stroke.
constexpr float kStrokePixels = 260;
constexpr int kFramesPerStroke = 10;
constexpr int kStrokesPerMove = 8;
/// Long enough for the fires to burn down a step or two, but not out.
constexpr float kBreathSeconds = 0.5f;

/// Rubs a few strokes without lifting the finger.
engine::Routine Rub(int strokes)
{
    TouchFeed::Press(engine::gestures::kThumb, kRubSpot);
    co_await engine::NextFrame();
    for (int stroke = 0; stroke < strokes; ++stroke) {
        const float from = stroke % 2 == 0 ? 0 : kStrokePixels;
        const float to = kStrokePixels - from;
        for (int frame = 1; frame <= kFramesPerStroke; ++frame) {
            const float share = static_cast<float>(frame) / kFramesPerStroke;
            TouchFeed::Move(engine::gestures::kThumb, kRubSpot + Vec2(0, from + (to - from) * share));
            co_await engine::NextFrame();
        }
    }
    TouchFeed::Release(engine::gestures::kThumb);
    co_await engine::NextFrame();
}

/// Stokes the fires until the thermometer is full; or, to lose, gives a single stroke whenever they have gone out,
/// and lets them burn down again.
engine::Routine Stoke(engine::Ref<MiniGameManager> miniGame, Goal goal)
{
    const engine::Ref handler = miniGame->Node().FindInChildren<HellFireHandler>();
    if (!handler || handler->IsFinished) {
        co_return;
    }
    if (goal == Goal::Lose) {
        co_await Rub(2);
        const int burnOuts = handler->BurnOuts();
        const auto wentOut = [handler, burnOuts] { return !handler || handler->BurnOuts() > burnOuts; };
        co_await engine::Until(wentOut);
        co_return;
    }
    co_await Rub(kStrokesPerMove);
    co_await engine::Seconds(kBreathSeconds);
}

}  // namespace

ScriptedPlayers Players()
{
    return {{MiniGameTypes::RiseHellFire, Stoke}};
}

}  // namespace game::rise_hell_fire
