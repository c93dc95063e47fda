#pragma once

#include <array>
#include <vector>

namespace game::wheel_of_fortune {

inline constexpr int kSliceCount = 6;

/// The money on a wheel's slices, in wheel order: slice s stands 60 degrees further clockwise than slice s - 1.
using SliceMoney = std::array<int, kSliceCount>;

/// One variant: a wheel level, with its free wheel and its mega wheel.
struct WheelLayout {
    /// Heaven's wheels pay gold coins, hell's red gems.
    bool IsHeavenWheel = true;
    SliceMoney SoftMoney{};
    SliceMoney MegaMoney{};
};

const std::vector<WheelLayout>& WheelLayouts();

}  // namespace game::wheel_of_fortune
