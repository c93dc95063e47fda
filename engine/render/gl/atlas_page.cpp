/*
 * Packs framed copies of pictures into one mipmapped texture and keeps a list of the free
 * rectangles, which may overlap. Add takes the tightest free space, doubling the page's height if
 * it must and may, then uploads the picture level by level. Cover and Grow rewrite the free list
 * and thin it out with LargestOf. Corners and sizes stay multiples of kGrain, so they halve
 * exactly at every level.
 */
#include "engine/render/gl/atlas_page.h"

#include <algorithm>
#include <limits>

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
        // The clamp sends the first kGrain rows to row 0 and rows past the end to the last one.
        // The picture needs at least one pixel each way, or the upper bound would be -1.
        const int row = std::clamp(y - kGrain, 0, picture.Height - 1);
        for (int x = 0; x < size.x; ++x) {
            out = std::copy_n(PixelOf(picture, std::clamp(x - kGrain, 0, picture.Width - 1), row), kChannels, out);
        }
    }
    return framed;
}

// Averages blocks of two by two pixels by channel. The added 2 rounds to the nearest value: 10,
// 11, 11, 11 gives 45 / 4 = 11, not 10. An odd side loses its last row or column.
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

std::optional<Rect> AtlasPage::Add(const Bitmap& picture, Growth growth)
{
    // A picture 30 wide takes 30 + 8 = 38, rounded up to 40; the extra texels widen the frame on
    // its far side.
    const glm::ivec2 size(RoundUp(picture.Width + 2 * kGrain, kGrain), RoundUp(picture.Height + 2 * kGrain, kGrain));
    std::optional<glm::ivec2> corner = Allocate(size);
    while (!corner && growth == Growth::AsNeeded && _height < kSize) {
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
    // Read after any growth. At corner (0, 0) of a page 1024 high, a picture 20 high spans y from
    // 4 / 1024 to 24 / 1024, without its frame.
    const Vec2 extent(kSize, _height);
    return Rect{low / extent, (low + Vec2(picture.Width, picture.Height)) / extent};
}

void AtlasPage::Clear()
{
    _spaces = {{.Low = {0, 0}, .High = {kSize, _height}}};
}

std::optional<glm::ivec2> AtlasPage::Allocate(glm::ivec2 size)
{
    // The space that the picture fills most closely along its nearer side, so that what is left over stays in broad
    // pieces that later pictures can use.
    const Space* best = nullptr;
    glm::ivec2 bestLeftOver(std::numeric_limits<int>::max());
    for (const Space& space : _spaces) {
        const glm::ivec2 leftOver = space.High - space.Low - size;
        if (leftOver.x < 0 || leftOver.y < 0) {
            continue;
        }
        const glm::ivec2 sides(std::min(leftOver.x, leftOver.y), std::max(leftOver.x, leftOver.y));
        // The smaller short side wins, then the smaller long one. For a picture taking 40 by 40, a
        // space of 45 by 400 leaves 5 and beats one of 50 by 60, which leaves 10.
        if (sides.x < bestLeftOver.x || (sides.x == bestLeftOver.x && sides.y < bestLeftOver.y)) {
            best = &space;
            bestLeftOver = sides;
        }
    }
    if (!best) {
        return std::nullopt;
    }
    // Copied before Cover, which replaces _spaces and leaves best dangling.
    const glm::ivec2 corner = best->Low;
    Cover({corner, corner + size});
    return corner;
}

void AtlasPage::Cover(const Space& taken)
{
    // The pieces overlap at their corners. Taking 40 by 40 from the low corner of 100 by 100
    // leaves x from 40 to 100 at full height and y from 40 to 100 at full width.
    std::vector<Space> spaces;
    for (const Space& space : _spaces) {
        if (!space.Overlaps(taken)) {
            spaces.push_back(space);
            continue;
        }
        // What stays free of it on each side of what was taken.
        if (space.Low.x < taken.Low.x) {
            spaces.push_back({space.Low, {taken.Low.x, space.High.y}});
        }
        if (taken.High.x < space.High.x) {
            spaces.push_back({{taken.High.x, space.Low.y}, space.High});
        }
        if (space.Low.y < taken.Low.y) {
            spaces.push_back({space.Low, {space.High.x, taken.Low.y}});
        }
        if (taken.High.y < space.High.y) {
            spaces.push_back({{space.Low.x, taken.High.y}, space.High});
        }
    }
    _spaces = LargestOf(spaces);
}

std::vector<AtlasPage::Space> AtlasPage::LargestOf(const std::vector<Space>& spaces)
{
    std::vector<Space> largest;
    for (std::size_t i = 0; i < spaces.size(); ++i) {
        // Equal spaces contain each other, so the one with the lower index is kept; without that
        // test both would go.
        const auto isWithin = [&](std::size_t j) {
            return j != i && spaces[j].Contains(spaces[i]) && (spaces[j] != spaces[i] || j < i);
        };
        bool isInner = false;
        for (std::size_t j = 0; j < spaces.size() && !isInner; ++j) {
            isInner = isWithin(j);
        }
        if (!isInner) {
            largest.push_back(spaces[i]);
        }
    }
    return largest;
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
        // Copies from the attached old level into whichever texture is bound to GL_TEXTURE_2D, so
        // it relies on MakeTexture having left the new one bound.
        glCopyTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, 0, 0, kSize >> level, _height >> level);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
    _texture = std::move(taller);
    // What was free up to the old top now reaches the new one, beside the new stretch along the whole width.
    for (Space& space : _spaces) {
        if (space.High.y == _height) {
            space.High.y = _height * 2;
        }
    }
    // On an empty page the one space already reaches over this strip, and LargestOf drops the
    // strip again.
    _spaces.push_back({{0, _height}, {kSize, _height * 2}});
    _spaces = LargestOf(_spaces);
    // Doubled last, since the copies and the spaces above are worked out from the old height.
    _height *= 2;
}

}  // namespace engine::gl
