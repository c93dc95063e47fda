#include "engine/render/gl/atlas_page.h"

#include <algorithm>

namespace engine::gl {
namespace {

constexpr int kLevels = 3;
/// One texel of the coarsest level. Pictures are aligned to it and framed by it, so no level mixes two of them.
constexpr int kGrain = 1 << (kLevels - 1);
constexpr int kShelfGrain = 16;
constexpr int kChannels = 4;

int RoundUp(int value, int step)
{
    return (value + step - 1) / step * step;
}

const std::uint8_t* PixelOf(const Bitmap& bitmap, int x, int y)
{
    return &bitmap.Pixels[static_cast<std::size_t>(y * bitmap.Width + x) * kChannels];
}

/// The picture with its outermost pixels repeated all round.
Bitmap Framed(const Bitmap& picture, glm::ivec2 size)
{
    Bitmap framed(size.x, size.y);
    std::uint8_t* out = framed.Pixels.data();
    for (int y = 0; y < size.y; ++y) {
        const int row = std::clamp(y - kGrain, 0, picture.Height - 1);
        for (int x = 0; x < size.x; ++x) {
            out = std::copy_n(PixelOf(picture, std::clamp(x - kGrain, 0, picture.Width - 1), row), kChannels, out);
        }
    }
    return framed;
}

Bitmap Halved(const Bitmap& picture)
{
    Bitmap half(picture.Width / 2, picture.Height / 2);
    std::uint8_t* out = half.Pixels.data();
    for (int y = 0; y < half.Height; ++y) {
        for (int x = 0; x < half.Width; ++x) {
            const std::uint8_t* low = PixelOf(picture, x * 2, y * 2);
            const std::uint8_t* high = PixelOf(picture, x * 2, y * 2 + 1);
            for (int i = 0; i < kChannels; ++i) {
                *out++ =
                    static_cast<std::uint8_t>((low[i] + low[i + kChannels] + high[i] + high[i + kChannels] + 2) / 4);
            }
        }
    }
    return half;
}

}  // namespace

AtlasPage::AtlasPage() : _texture(MakeTexture(glm::ivec2(kSize), GL_RGBA8, kLevels)) {}

std::optional<Rect> AtlasPage::Add(const Bitmap& picture)
{
    const glm::ivec2 size(RoundUp(picture.Width + 2 * kGrain, kGrain), RoundUp(picture.Height + 2 * kGrain, kGrain));
    const std::optional<glm::ivec2> corner = Allocate(size);
    if (!corner) {
        return std::nullopt;
    }
    glBindTexture(GL_TEXTURE_2D, Name());
    Bitmap pixels = Framed(picture, size);
    for (int level = 0; level < kLevels; ++level) {
        glTexSubImage2D(GL_TEXTURE_2D, level, corner->x >> level, corner->y >> level, pixels.Width, pixels.Height,
                        GL_RGBA, GL_UNSIGNED_BYTE, pixels.Pixels.data());
        pixels = Halved(pixels);
    }
    const Vec2 low(*corner + kGrain);
    return Rect{low / float{kSize}, (low + Vec2(picture.Width, picture.Height)) / float{kSize}};
}

std::optional<glm::ivec2> AtlasPage::Allocate(glm::ivec2 size)
{
    auto shelf = std::ranges::find_if(_shelves, [size](const Shelf& each) {
        return each.Height >= size.y && each.Height <= size.y * 3 / 2 + kShelfGrain && each.Used + size.x <= kSize;
    });
    if (shelf == _shelves.end()) {
        const int bottom = _shelves.empty() ? 0 : _shelves.back().Bottom + _shelves.back().Height;
        const int height = RoundUp(size.y, kShelfGrain);
        if (bottom + height > kSize) {
            return std::nullopt;
        }
        shelf = _shelves.insert(_shelves.end(), {bottom, height});
    }
    return glm::ivec2(std::exchange(shelf->Used, shelf->Used + size.x), shelf->Bottom);
}

}  // namespace engine::gl
