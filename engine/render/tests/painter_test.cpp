#include "engine/render/painter.h"

#include <gtest/gtest.h>

#include <stdexcept>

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
    EXPECT_NEAR(bitmap.At(9, 9).r, 0.5f, 0.01f);
    EXPECT_EQ(bitmap.At(9, 9).a, 1);
    EXPECT_EQ(bitmap.At(6, 6).b, 1);
    EXPECT_NEAR(bitmap.At(6, 6).a, 0.5f, 0.01f);
}

TEST(Bitmap, ReportsAPixelOutsideAndAFailedWrite)
{
    const Bitmap bitmap(2, 2);

    EXPECT_THROW(bitmap.At(2, 0), std::out_of_range);
    EXPECT_THROW(bitmap.SavePng("/dev/full"), std::runtime_error);
}

}  // namespace
}  // namespace engine
