/*
 * Stores colours as premultiplied bytes and converts them to and from straight alpha at the border
 * of the class. At and Set share one bounds check and offset calculation, and SavePng reads
 * through At to produce the straight, top-down rows of a PNG.
 */
#include "engine/render/bitmap.h"

#include <fmt/core.h>
#include <stb_image_write.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace engine {
namespace {

constexpr int kChannels = 4;

std::uint8_t ToByte(float value)
{
    // Adding a half rounds to the nearest byte: 0.5 gives 128, and the clamp keeps 1 at 255.
    return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f);
}

std::size_t OffsetOf(const Bitmap& bitmap, int x, int y)
{
    if (x < 0 || y < 0 || x >= bitmap.Width || y >= bitmap.Height) {
        throw std::out_of_range(
            fmt::format("Pixel ({}, {}) is outside a {}x{} bitmap", x, y, bitmap.Width, bitmap.Height));
    }
    // Pixel (1, 2) of a bitmap 4 wide starts at byte (2 * 4 + 1) * 4 = 36. The cast comes first so
    // that large bitmaps do not overflow int.
    return (static_cast<std::size_t>(y) * bitmap.Width + x) * kChannels;
}

/// The pixels as a PNG holds them: straight alpha, the top row first.
std::vector<std::uint8_t> ToFileOrder(const Bitmap& bitmap)
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(bitmap.Pixels.size());
    for (int y = bitmap.Height - 1; y >= 0; --y) {
        for (int x = 0; x < bitmap.Width; ++x) {
            const Color color = bitmap.At(x, y);
            bytes.insert(bytes.end(), {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)});
        }
    }
    return bytes;
}

}  // namespace

// A negative size becomes 0. Pixels is initialised last, from the clamped members, and its bytes
// start as zeros.
Bitmap::Bitmap(int width, int height)
    : Width(std::max(width, 0)),
      Height(std::max(height, 0)),
      Pixels(static_cast<std::size_t>(Width) * Height * kChannels)
{
}

Color Bitmap::At(int x, int y) const
{
    const std::uint8_t* pixel = &Pixels[OffsetOf(*this, x, y)];
    const float alpha = pixel[3];
    // Without this, a fully transparent pixel would divide 0 by 0.
    if (alpha == 0) {
        return kTransparent;
    }
    // The factor 255 cancels out for the colour: a red byte of 64 with an alpha byte of 128 is a
    // straight red of 0.5.
    return {pixel[0] / alpha, pixel[1] / alpha, pixel[2] / alpha, alpha / 255};
}

void Bitmap::Set(int x, int y, Color color)
{
    std::uint8_t* pixel = &Pixels[OffsetOf(*this, x, y)];
    const float alpha = Clamp01(color.a);
    // Rounding after the multiplication loses colour at low alpha: with an alpha byte of 1, a
    // channel can only read back as 0 or 1.
    pixel[0] = ToByte(Clamp01(color.r) * alpha);
    pixel[1] = ToByte(Clamp01(color.g) * alpha);
    pixel[2] = ToByte(Clamp01(color.b) * alpha);
    pixel[3] = ToByte(alpha);
}

void Bitmap::SavePng(const std::string& path) const
{
    // Written through our own stream, since stb does not notice a failed write.
    std::ofstream file(path, std::ios::binary);
    const auto write = [](void* stream, void* bytes, int size) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), size);
    };
    const bool encoded = !Pixels.empty() && stbi_write_png_to_func(write, &file, Width, Height, kChannels,
                                                                   ToFileOrder(*this).data(), Width * kChannels) != 0;
    // An empty bitmap counts as a failure, and flushing brings out write errors that the stream's
    // buffer would still hide.
    if (!encoded || !file.flush()) {
        throw std::runtime_error(fmt::format("Could not write the picture {}", path));
    }
}

}  // namespace engine
