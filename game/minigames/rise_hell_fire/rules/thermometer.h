#pragma once

#include <optional>

#include "engine/ui/image.h"

namespace game::rise_hell_fire {

class HellFireHandler;

/// The thermometer beside the fires. It fills from the height it starts at, and the level is won when it is full.
class HellThermometerBehaviour : public engine::Component {
public:
    /// Filled from the bottom.
    engine::Ref<engine::Image> ThermometerInside;
    engine::Ref<HellFireHandler> Handler;

    void Initialize();
    /// Fills to a share of the way from the start to the top. While a fill is still running the newest share waits,
    /// and follows when that ends, so that no stroke is lost however fast they come.
    void SetTemperature(float percentage, float timer);

private:
    void Fill(float percentage, float timer);
    void OnFilled(float timer);

    float _initFillAmount = 0;
    bool _canRise = true;
    std::optional<float> _waiting;
};

}  // namespace game::rise_hell_fire
