#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/color.h"

namespace engine {

/// Pixels in memory: 8-bit RGBA with premultiplied alpha, the bottom row first.
struct Bitmap {
    /// The size, and four bytes for each pixel, row by row.
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;

    Bitmap() = default;
    /// Fully transparent.
    Bitmap(int width, int height);

    /// These take and give straight alpha, and throw std::out_of_range outside the bitmap.
    Color At(int x, int y) const;
    void Set(int x, int y, Color color);

    /// Throws std::runtime_error when the file cannot be written.
    void SavePng(const std::string& path) const;
};

}  // namespace engine
