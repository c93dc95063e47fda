#pragma once

#include <array>

#include "engine/core/mesh_data.h"
#include "game/art/characters/figure.h"
#include "game/art/props/treasure.h"
#include "game/minigames/wheel_of_fortune/layouts.h"
#include "game/minigames/wheel_of_fortune/rules/wheel_of_fortune_manager.h"

// The pieces that a wheel level is put together from, a file for each.
namespace game::wheel_of_fortune {

/// Where the middle of a wheel stands, and its radius to the outside of the rim.
inline constexpr engine::Vec3 kWheelCentre{0, 2.85f, -8};
inline constexpr float kWheelRadius = 2;

/// All that tells a heaven wheel from a hell wheel.
struct Twin {
    bool IsHeaven = true;
    /// The slices' paint, in wheel order, on the free wheel and on the mega wheel.
    std::array<engine::Color, kSliceCount> SoftPaint{};
    std::array<engine::Color, kSliceCount> MegaPaint{};
    /// The rim of the free wheel and its hub, the stand, and the ink of the labels.
    engine::Surface Rim;
    engine::Surface Stand;
    engine::Color Ink;
    art::Money Money = art::Money::Coin;
};

/// The host of the show beside the wheel: it greets, watches each spin with its heart in its mouth, and cheers the
/// money.
class Presenter : public engine::Component {
public:
    engine::Ref<art::Figure> Figure;

    void Watch(Wheel& wheel);

protected:
    void OnStart() override;

private:
    void OnSpun();
    void OnPaid();
    void OnSettled();
};

/// The free wheel and the mega wheel, each with its slices, pointer and win effect, inactive and at full size.
SoftWheel& AddSoftWheel(engine::Node& level, const Twin& twin, const SliceMoney& money, MiniGameManager& manager);
RewardedWheel& AddRewardedWheel(engine::Node& level, const Twin& twin, const SliceMoney& money,
                                MiniGameManager& manager);

/// The three push buttons below the wheels.
void AddButtons(engine::Node& level, WheelOfFortuneLevelManager& wheels, const Twin& twin);

/// The sky's floor round the wheel, the wheel's stand and the treasure beside it.
void AddStage(engine::Node& level, const Twin& twin);
Presenter& AddPresenter(engine::Node& level, const Twin& twin);

}  // namespace game::wheel_of_fortune
