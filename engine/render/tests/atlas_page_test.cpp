/*
 * Packs bitmaps of known sizes into an atlas page and judges the rectangles that come back, which
 * are shares of the page from 0 to 1. A page starts at half its full height, and its texture may
 * be replaced when it grows, so the tests watch the height and the texture name along with the
 * areas. Pairs of areas are compared so that no two pictures share texels. The page needs a live
 * GL context, which is why the app and the offscreen context are made before it and outlive it.
 */
#include "engine/render/gl/atlas_page.h"

#include <gtest/gtest.h>

#include "engine/platform/window.h"
#include "engine/testing/test_app.h"

namespace engine::gl {
namespace {

bool Overlap(const Rect& a, const Rect& b)
{
    // The comparisons are strict, so two areas that merely touch along an edge do not count as
    // overlapping.
    return a.Min.x < b.Max.x && b.Min.x < a.Max.x && a.Min.y < b.Max.y && b.Min.y < a.Max.y;
}

TEST(AtlasPage, PacksSmallPicturesBesideATallOneWithoutGrowing)
{
    const TestApp app;
    const OffscreenContext context({16, 16});
    AtlasPage page;
    ASSERT_EQ(page.Height(), AtlasPage::kSize / 2);
    // Rows as tall as the tall picture would leave room for only a score of the small ones below it.
    std::vector<Rect> areas{page.Add(Bitmap(196, 596)).value()};
    for (int i = 0; i < 40; ++i) {
        // If the page refuses a picture, value() throws and the test fails here.
        areas.push_back(page.Add(Bitmap(196, 196)).value());
    }

    EXPECT_EQ(page.Height(), AtlasPage::kSize / 2);
    for (std::size_t i = 0; i < areas.size(); ++i) {
        EXPECT_GE(areas[i].Min.y, 0);
        EXPECT_LE(areas[i].Max.y, 1);
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_FALSE(Overlap(areas[i], areas[j])) << i << " and " << j;
        }
    }
}

TEST(AtlasPage, FillsMostOfItsRoomWithPicturesOfMixedSizesBeforeItMustGrow)
{
    const TestApp app;
    const OffscreenContext context({16, 16});
    AtlasPage page;
    // Buttons, labels, panels and banners, as a level's screens have them, in a fixed jumble.
    std::uint32_t seed = 7;
    const auto next = [&seed](int least, int most) {
        // The low bits of such a generator repeat after short periods, so the lowest eight are
        // dropped. Both ends are included: next(16, 280) picks among 265 values.
        seed = seed * 1664525u + 1013904223u;
        return least + static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(most - least + 1));
    };
    std::vector<Rect> areas;
    long packed = 0;
    for (;;) {
        const Bitmap picture(next(16, 280), next(16, 200));
        // Without leave to grow, a full page answers with nothing, and that is what ends the loop.
        const std::optional<Rect> area = page.Add(picture, AtlasPage::Growth::None);
        if (!area) {
            break;
        }
        areas.push_back(*area);
        packed += static_cast<long>(picture.Width) * picture.Height;
    }

    EXPECT_EQ(page.Height(), AtlasPage::kSize / 2);
    // Only the pictures' own pixels are counted, so gaps left by the packing lower the share.
    EXPECT_GT(static_cast<double>(packed) / static_cast<double>(page.Texels()), 0.72) << areas.size() << " pictures";
    for (std::size_t i = 0; i < areas.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            ASSERT_FALSE(Overlap(areas[i], areas[j])) << i << " and " << j;
        }
    }
}

TEST(AtlasPage, GrowsOnlyAsFarAsItMayAndPacksAfreshWhenCleared)
{
    const TestApp app;
    const OffscreenContext context({16, 16});
    AtlasPage page;
    const GLuint first = page.Name();
    EXPECT_TRUE(page.Add(Bitmap(1500, 1500)));
    EXPECT_EQ(page.Height(), AtlasPage::kSize);
    EXPECT_NE(page.Name(), first);
    EXPECT_FALSE(page.Add(Bitmap(1500, 1500)));

    page.Clear();
    // The same size that was just refused must fit again, and near the page's start.
    const std::optional<Rect> again = page.Add(Bitmap(1500, 1500));
    ASSERT_TRUE(again);
    EXPECT_LT(again->Min.y, 0.01f);
}

}  // namespace
}  // namespace engine::gl
