/*
 * Draws small bitmaps from signed distance functions and checks single pixels: where the origin
 * lies, how translucent colours layer and how far a soft edge reaches. The reach test works out
 * each pixel's distance itself and compares it with the alpha that Fill left there. The last test
 * covers the errors that a Bitmap throws.
 */
#include "engine/render/painter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

TEST(Painter, PaintsFromTheCentreWithYUpAndLayersTranslucentColours)
{
    const std::vector<Vec2> upperRight{{0, 0}, {8, 0}, {8, 8}, {0, 8}};
    const Bitmap bitmap = Painter(16, 16)
                              .Fill([&](Vec2 point) { return sdf2::Polygon(point, upperRight); }, Rgb(0xFF0000))
                              .Fill(
                                  [](Vec2 point) {
                                      return sdf2::Circle(point, {0, 0}, 4);
                                  },
                                  Rgb(0x0000FF, 0.5f))
                              .Finish();

    EXPECT_EQ(bitmap.At(14, 14), Rgb(0xFF0000));
    EXPECT_EQ(bitmap.At(14, 1).a, 0);
    // Pixel (9, 9) lies at (1.5, 1.5), inside both shapes: half-transparent blue over opaque red
    // leaves half the red and full alpha.
    EXPECT_NEAR(bitmap.At(9, 9).r, 0.5f, 0.01f);
    EXPECT_EQ(bitmap.At(9, 9).a, 1);
    // Pixel (6, 6) lies at (-1.5, -1.5), in the circle alone: blue stays 1 beside an alpha of 0.5,
    // so colours are not premultiplied.
    EXPECT_EQ(bitmap.At(6, 6).b, 1);
    EXPECT_NEAR(bitmap.At(6, 6).a, 0.5f, 0.01f);
}

// A shape's edge may pass close by a pixel whose neighbours all lie far outside it: thin rings, soft glows and shapes
// whose distance grows faster than a true one must still reach every pixel that they touch.
TEST(Painter, ReachesEveryPixelNearAnEdgeAndNoneBeyondIt)
{
    struct Case {
        Painter::Shape Shape;
        float Softness;
    };
    const Vec2 offCentre{3.5f, -6.25f};
    const std::vector<Case> cases{
        {[&](Vec2 point) { return std::abs(sdf2::Circle(point, offCentre, 21)) - 0.3f; }, 1},
        {[&](Vec2 point) { return sdf2::Circle(point, offCentre, 2); }, 1},
        {[&](Vec2 point) { return sdf2::Circle(point, offCentre, 4); }, 30},
        {[&](Vec2 point) { return 3 * (std::abs(sdf2::Circle(point, offCentre, 17)) - 1); }, 1},
    };
    constexpr int kSide = 61;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& each = cases[i];
        const Bitmap bitmap = Painter(kSide, kSide).Fill(each.Shape, kWhite, each.Softness).Finish();
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                // Points are counted from the bitmap's middle, so pixel (0, 0) lies at (-30, -30).
                // Distances from half the softness up to the whole of it are left unchecked.
                const float distance = each.Shape(Vec2(x, y) - Vec2(kSide - 1) * 0.5f);
                if (distance < each.Softness * 0.5f) {
                    ASSERT_GT(bitmap.At(x, y).a, 0) << "case " << i << " at " << x << ", " << y;
                } else if (distance > each.Softness) {
                    ASSERT_EQ(bitmap.At(x, y).a, 0) << "case " << i << " at " << x << ", " << y;
                }
            }
        }
    }
}

TEST(Bitmap, ReportsAPixelOutsideAndAFailedWrite)
{
    const Bitmap bitmap(2, 2);

    EXPECT_THROW(bitmap.At(2, 0), std::out_of_range);
    // On Linux /dev/full can be opened but refuses the data, so the error has to come from the
    // write.
    EXPECT_THROW(bitmap.SavePng("/dev/full"), std::runtime_error);
}

}  // namespace
}  // namespace engine
