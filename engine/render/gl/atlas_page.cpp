#include "engine/render/gl/atlas_page.h"

#include <algorithm>

namespace engine::gl {
namespace {

constexpr int kLevels = 3;
/// One texel of the coarsest level. Pictures are aligned to it and framed by it, so no level mixes two of them.
constexpr int kGrain = 1 << (kLevels - 1);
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

AtlasPage::AtlasPage() : _texture(MakeTexture({kSize, _height}, GL_RGBA8, kLevels))
{
    Clear();
}

std::optional<Rect> AtlasPage::Add(const Bitmap& picture)
{
    const glm::ivec2 size(RoundUp(picture.Width + 2 * kGrain, kGrain), RoundUp(picture.Height + 2 * kGrain, kGrain));
    std::optional<glm::ivec2> corner = Allocate(size);
    while (!corner && _height < kSize) {
        Grow();
        corner = Allocate(size);
    }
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
    const Vec2 extent(kSize, _height);
    return Rect{low / extent, (low + Vec2(picture.Width, picture.Height)) / extent};
}

void AtlasPage::Clear()
{
    _skyline = {{.Left = 0, .Width = kSize, .Top = 0}};
}

std::optional<glm::ivec2> AtlasPage::Allocate(glm::ivec2 size)
{
    // The lowest place, and of those the leftmost, where the picture rests on those below it.
    std::optional<glm::ivec2> best;
    for (auto first = _skyline.begin(); first != _skyline.end() && first->Left + size.x <= kSize; ++first) {
        int bottom = 0;
        for (auto under = first; under != _skyline.end() && under->Left < first->Left + size.x; ++under) {
            bottom = std::max(bottom, under->Top);
        }
        if (bottom + size.y <= _height && (!best || bottom < best->y)) {
            best = glm::ivec2(first->Left, bottom);
        }
    }
    if (best) {
        Cover(*best, size);
    }
    return best;
}

void AtlasPage::Cover(glm::ivec2 corner, glm::ivec2 size)
{
    const int right = corner.x + size.x;
    std::vector<Stretch> skyline;
    const auto append = [&skyline](Stretch stretch) {
        if (!skyline.empty() && skyline.back().Top == stretch.Top) {
            skyline.back().Width += stretch.Width;
        } else {
            skyline.push_back(stretch);
        }
    };
    bool isCovered = false;
    for (const Stretch& stretch : _skyline) {
        const int end = stretch.Left + stretch.Width;
        if (end <= corner.x || stretch.Left >= right) {
            append(stretch);
            continue;
        }
        if (stretch.Left < corner.x) {
            append({stretch.Left, corner.x - stretch.Left, stretch.Top});
        }
        if (!std::exchange(isCovered, true)) {
            append({corner.x, size.x, corner.y + size.y});
        }
        if (end > right) {
            append({right, end - right, stretch.Top});
        }
    }
    _skyline = std::move(skyline);
}

void AtlasPage::Grow()
{
    TextureObject taller = MakeTexture({kSize, _height * 2}, GL_RGBA8, kLevels);
    GLint reading = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    const Framebuffer source;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source.Name());
    for (int level = 0; level < kLevels; ++level) {
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture.Name(), level);
        glCopyTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, 0, 0, kSize >> level, _height >> level);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
    _texture = std::move(taller);
    _height *= 2;
}

}  // namespace engine::gl
