/*
 * Paints a repeating 256 by 256 tile on the processor from three seeded lattices of random pairs.
 * The cell lattice places one centre in each square of an 8 by 8 grid, while the coarse and fine
 * ones are blended into soft noise. Each lattice divides the tile into a whole number of squares
 * and wraps its lookups, which is what lets the tile meet itself at its edges.
 */
#include "engine/render/frame/flow_pattern.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/assets.h"
#include "engine/render/frame/packed_color.h"
#include "engine/render/sdf.h"

namespace engine {
namespace {

constexpr int kSize = 256;
constexpr int kCells = 8;
constexpr float kCornerRounding = 0.16f;

/// A square of random pairs that repeats in every direction.
class Lattice {
public:
    Lattice(int period, std::uint64_t seed) : _period(period)
    {
        RandomGenerator random(seed);
        for (int i = 0; i < period * period; ++i) {
            _values.push_back({random.Value(), random.Value()});
        }
    }

    Vec2 At(glm::ivec2 point) const
    {
        // Adding the period first keeps the remainder from being negative, so with a period of 8
        // the point -1 reads column 7. It holds only for points no lower than minus the period.
        const glm::ivec2 wrapped = (point + _period) % _period;
        return _values[wrapped.y * _period + wrapped.x];
    }

    Vec2 Smooth(Vec2 uv) const
    {
        const Vec2 point = uv * static_cast<float>(_period);
        // The conversion cuts towards zero, so this needs coordinates that are not negative. With
        // a period of 5, a uv of 0.98 falls in cell 4, whose right neighbour wraps to 0.
        const glm::ivec2 cell(point);
        const Vec2 share = glm::smoothstep(0.0f, 1.0f, glm::fract(point));
        return Lerp(Lerp(At(cell), At(cell + glm::ivec2(1, 0)), share.x),
                    Lerp(At(cell + glm::ivec2(0, 1)), At(cell + 1), share.x), share.y);
    }

private:
    int _period;
    std::vector<Vec2> _values;
};

/// The distance to the border of the cell that the point is in, and that cell's number.
Vec2 CellAt(const Lattice& seeds, Vec2 point)
{
    std::array<Vec2, 9> centers{};
    for (int i = 0; i < 9; ++i) {
        const glm::ivec2 cell = glm::ivec2(point) + glm::ivec2(i % 3 - 1, i / 3 - 1);
        // A centre stays between 0.15 and 0.85 of its square, so flooring it later gives the
        // square back.
        centers[i] = Vec2(cell) + 0.15f + seeds.At(cell) * 0.7f;
    }
    const Vec2 own = std::ranges::min(centers, {}, [point](Vec2 each) { return glm::dot(each - point, each - point); });
    float border = 1;
    for (const Vec2& other : centers) {
        if (other != own) {
            // The dot product is the distance to the line halfway between the two centres, which
            // is where their cells meet.
            border = sdf::Blend(border, glm::dot((other + own) / 2.0f - point, glm::normalize(other - own)),
                                kCornerRounding);
        }
    }
    return {border, seeds.At(glm::floor(own)).x};
}

Bitmap PaintPattern()
{
    const Lattice seeds(kCells, 1);
    const Lattice coarse(5, 2);
    const Lattice fine(12, 3);
    Bitmap bitmap(kSize, kSize);
    auto pixel = bitmap.Pixels.begin();
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const Vec2 uv = Vec2(x, y) / float{kSize};
            const Vec2 cell = CellAt(seeds, uv * float{kCells});
            const Vec2 noise = Lerp(coarse.Smooth(uv), fine.Smooth(uv), 0.3f);
            // The border distance is doubled to use more of the byte: 0.25 becomes 128, and 0.5 or
            // more is held at 255.
            pixel = std::ranges::copy(Pack({cell.x * 2, noise, cell.y}), pixel).out;
        }
    }
    return bitmap;
}

}  // namespace

Texture FlowPattern()
{
    Texture pattern = Texture::Tiling("flow pattern", PaintPattern);
    pattern.Asset()->HasLevels = false;
    return pattern;
}

}  // namespace engine
