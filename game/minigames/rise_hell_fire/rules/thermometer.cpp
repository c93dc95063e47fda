/*
 * Moves the mercury one fill at a time: a share that arrives during a fill is kept until that one
 * ends, and a full tube drops it and completes the level.
 */
#include "game/minigames/rise_hell_fire/rules/thermometer.h"

#include "engine/motion/tween.h"
#include "game/minigames/rise_hell_fire/rules/hell_fire_handler.h"

namespace game::rise_hell_fire {
namespace {

/// A little past the top, so that a full level always gives a full tube.
constexpr float kTop = 1.01f;

}  // namespace

void HellThermometerBehaviour::Initialize()
{
    _initFillAmount = ThermometerInside->FillAmount;
    _canRise = true;
    _waiting.reset();
}

void HellThermometerBehaviour::SetTemperature(float percentage, float timer)
{
    if (_canRise) {
        Fill(percentage, timer);
    } else {
        _waiting = percentage;
    }
}

void HellThermometerBehaviour::Fill(float percentage, float timer)
{
    _canRise = false;
    // From a start of 0.24, a share of 0.5 gives 0.24 + 0.5 * 0.77 = 0.625, and a share of 1 gives
    // 1.01, past the 1 that wins.
    const float to = _initFillAmount + glm::clamp(percentage, 0.0f, 1.0f) * (kTop - _initFillAmount);
    engine::Tween::Value(Node(), ThermometerInside->FillAmount, to, timer,
                         [inside = ThermometerInside](float fill) { inside->FillAmount = fill; })
        .Eased(engine::Ease::InCubic)
        .OnComplete([this, timer] { OnFilled(timer); });
}

void HellThermometerBehaviour::OnFilled(float timer)
{
    _canRise = true;
    if (ThermometerInside->FillAmount >= 1) {
        _waiting.reset();
        Handler->LevelCompleted();
    } else if (const std::optional<float> waiting = std::exchange(_waiting, std::nullopt)) {
        // Only the share was kept, so the waiting fill takes the duration of the one that just
        // ended.
        Fill(*waiting, timer);
    }
    Handler->IsRising = false;
}

}  // namespace game::rise_hell_fire
