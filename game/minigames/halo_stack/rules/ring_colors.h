#pragma once

namespace game::halo_stack {

/// The colour of a halo; None is no halo at all.
enum class RingColors { None = 0, Pink = 1, Green = 2, Red = 3, Orange = 4, Yellow = 5, Blue = 6 };

inline constexpr int kRingColorCount = 7;

}  // namespace game::halo_stack
