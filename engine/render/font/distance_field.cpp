/*
 * Turns a coverage picture into a coarser field of signed distances. SquaredDistances runs twice,
 * once towards the shape and once towards its outside, and each run passes a LineTransform over
 * the columns and then over the rows. ToDistanceField subtracts the two roots, averages the
 * difference over the coverage pixels of a texel and packs it into bytes.
 */
#include "engine/render/font/distance_field.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

constexpr float kFar = 1e9f;

/// Felzenszwalb and Huttenlocher's transform of one row or column: the lower envelope of a parabola at each pixel.
class LineTransform {
public:
    // There is one more border than pixels, since n pieces have n + 1 ends.
    explicit LineTransform(int length) : _values(length), _apexes(length), _borders(length + 1) {}

    void Apply(std::span<float> grid, int first, int stride)
    {
        const int length = static_cast<int>(_values.size());
        for (int i = 0; i < length; ++i) {
            _values[i] = grid[first + i * stride];
        }
        FindEnvelope();
        // Borders ascend, so the piece only moves forward and the pass stays linear. The last
        // border is kFar, which stops the inner loop.
        for (int i = 0, piece = 0; i < length; ++i) {
            while (_borders[piece + 1] < static_cast<float>(i)) {
                ++piece;
            }
            const int apex = _apexes[piece];
            grid[first + i * stride] = _values[apex] + static_cast<float>((i - apex) * (i - apex));
        }
    }

private:
    void FindEnvelope()
    {
        _apexes[0] = 0;
        _borders[0] = -kFar;
        _borders[1] = kFar;
        for (int i = 1, piece = 0; i < static_cast<int>(_values.size()); ++i) {
            // A new parabola that crosses the last one at or before the start of its piece hides
            // it, so that piece is dropped. Crossings stay above -kFar, so the loop ends at the
            // first piece.
            float crossing = Crossing(_apexes[piece], i);
            while (crossing <= _borders[piece]) {
                crossing = Crossing(_apexes[--piece], i);
            }
            _apexes[++piece] = i;
            _borders[piece] = crossing;
            _borders[piece + 1] = kFar;
        }
    }

    float Crossing(int a, int b) const
    {
        // With equal values at 0 and 4, the parabolas meet at 16 / 8 = 2.
        return (_values[b] - _values[a] + static_cast<float>(b * b - a * a)) / static_cast<float>(2 * (b - a));
    }

    std::vector<float> _values;
    std::vector<int> _apexes;
    std::vector<float> _borders;
};

/// The squared distance from each pixel to the shape, or to what lies outside it.
std::vector<float> SquaredDistances(std::span<const std::uint8_t> coverage, glm::ivec2 size, bool toOutside)
{
    std::vector<float> grid(coverage.size());
    std::ranges::transform(coverage, grid.begin(), [toOutside](std::uint8_t covered) {
        // A partly covered pixel tells how far its centre is from the edge.
        const int share = toOutside ? 255 - covered : covered;
        const float gap = std::max(0.0f, 0.5f - static_cast<float>(share) / 255);
        return share == 0 ? kFar : gap * gap;
    });
    // The rows add the sideways part to what the columns found: a shape 3 down and 4 across gives
    // 9, then 9 + 16 = 25.
    LineTransform column(size.y);
    for (int x = 0; x < size.x; ++x) {
        column.Apply(grid, x, size.x);
    }
    LineTransform row(size.x);
    for (int y = 0; y < size.y; ++y) {
        row.Apply(grid, y * size.x, 1);
    }
    return grid;
}

}  // namespace

Bitmap ToDistanceField(std::span<const std::uint8_t> coverage, glm::ivec2 size, float reach)
{
    const std::vector<float> toShape = SquaredDistances(coverage, size, false);
    const std::vector<float> toOutside = SquaredDistances(coverage, size, true);

    constexpr int kSamples = kCoveragePerTexel * kCoveragePerTexel;
    Bitmap field(size.x / kCoveragePerTexel, size.y / kCoveragePerTexel);
    auto texel = field.Pixels.begin();
    for (int y = 0; y < field.Height; ++y) {
        for (int x = 0; x < field.Width; ++x) {
            float depth = 0;
            for (int sample = 0; sample < kSamples; ++sample) {
                const int at = (y * kCoveragePerTexel + sample / kCoveragePerTexel) * size.x + x * kCoveragePerTexel +
                               sample % kCoveragePerTexel;
                depth += (std::sqrt(toOutside[at]) - std::sqrt(toShape[at])) / kSamples;
            }
            // With a reach of 24, a depth of 12 gives 0.75 and the byte 191, and the edge itself
            // gives 128.
            texel = std::fill_n(texel, 4, static_cast<std::uint8_t>(Clamp01(0.5f + depth / reach / 2) * 255 + 0.5f));
        }
    }
    return field;
}

}  // namespace engine
