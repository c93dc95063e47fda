#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

/// A colour in gamma space with straight alpha; white by default.
struct Color {
    /// The red, green, blue and alpha channels, each from 0 to 1.
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// The same colour with another alpha.
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Lighter or darker by a factor, with the same alpha.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    /// The channels as a vector, without or with alpha.
    constexpr Vec3 ToVec3() const { return {r, g, b}; }
    constexpr Vec4 ToVec4() const { return {r, g, b, a}; }

    /// Channel by channel.
    bool operator==(const Color&) const = default;
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
};

/// A colour from its hexadecimal form: `Rgb(0xFFC62E)`.
constexpr Color Rgb(std::uint32_t hex, float alpha = 1)
{
    const auto channel = [hex](int shift) { return static_cast<float>(hex >> shift & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
}

/// Opaque white and black, and white that shows nothing.
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kTransparent{1, 1, 1, 0};

}  // namespace engine
