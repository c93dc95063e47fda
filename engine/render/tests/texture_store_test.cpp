#include "engine/render/gl/texture_store.h"

#include <gtest/gtest.h>

#include <fmt/core.h>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/window.h"
#include "engine/testing/test_app.h"

namespace engine::gl {
namespace {

/// Each takes a tenth of the atlas as it begins, so that ten fill it.
constexpr int kSide = 396;
/// Long enough for what was drawn before to count as out of use, and for the atlas to have been packed long ago.
constexpr int kIdleFrames = 700;

std::vector<Texture> Pictures(const std::string& name, int count)
{
    std::vector<Texture> pictures;
    for (int i = 0; i < count; ++i) {
        pictures.push_back(Texture::Named(fmt::format("{} {}", name, i), [] { return Bitmap(kSide, kSide); }));
    }
    return pictures;
}

std::vector<TextureSlot> Draw(TextureStore& store, const std::vector<Texture>& pictures)
{
    std::vector<const TextureSlot*> requested;
    for (const Texture& picture : pictures) {
        requested.push_back(&store.Request(picture));
    }
    store.PaintRequested();
    std::vector<TextureSlot> slots;
    for (const TextureSlot* slot : requested) {
        slots.push_back(*slot);
    }
    return slots;
}

float HeightOf(const TextureSlot& slot)
{
    return slot.Area.Max.y - slot.Area.Min.y;
}

TEST(TextureStore, AnAtlasFullOfPicturesNoLongerDrawnIsPackedAfreshInsteadOfGrowing)
{
    const TestApp app;
    const OffscreenContext context({16, 16});
    struct Case {
        bool IsOldStillDrawn;
        int AtlasHeight;
    };
    for (const Case& each : {Case{false, AtlasPage::kSize / 2}, Case{true, AtlasPage::kSize}}) {
        SCOPED_TRACE(each.IsOldStillDrawn);
        TextureStore store;
        const std::vector<Texture> old = Pictures(fmt::format("old {}", each.IsOldStillDrawn), 10);
        const std::vector<Texture> fresh = Pictures(fmt::format("new {}", each.IsOldStillDrawn), 4);
        const GLuint atlas = Draw(store, old).front().Name;
        for (int frame = 0; frame < kIdleFrames; ++frame) {
            store.EndFrame();
            if (each.IsOldStillDrawn) {
                Draw(store, old);
            }
        }

        const std::vector<TextureSlot> overflowing = Draw(store, fresh);
        store.EndFrame();
        const std::vector<TextureSlot> settled = Draw(store, fresh);

        for (std::size_t i = 0; i < fresh.size(); ++i) {
            // The frame in which the atlas overflows draws them from textures of their own, if it is to be packed
            // afresh.
            EXPECT_EQ(overflowing[i].Name == settled[i].Name, each.IsOldStillDrawn) << i;
            EXPECT_FLOAT_EQ(HeightOf(settled[i]), static_cast<float>(kSide) / static_cast<float>(each.AtlasHeight));
            EXPECT_EQ(settled[i].Name == atlas, !each.IsOldStillDrawn) << i;
        }
    }
}

TEST(TextureStore, PicturesInViewAreReadBackWhenTheAtlasIsPackedAfreshNotPaintedAgain)
{
    const TestApp app;
    const OffscreenContext context({16, 16});
    TextureStore store;
    std::atomic<int> paintings = 0;
    std::vector<Texture> inView;
    std::vector<Bitmap> painted;
    for (int i = 0; i < 2; ++i) {
        // Uneven sizes and a colour each, so that a picture read back from the wrong place or the wrong way up shows.
        Bitmap picture(kSide - 7 * i, kSide / 2 + 3 * i);
        for (int y = 0; y < picture.Height; ++y) {
            for (int x = 0; x < picture.Width; ++x) {
                picture.Set(x, y,
                            Color(static_cast<float>(x % 256) / 255, static_cast<float>(y % 256) / 255, 0.5f * i));
            }
        }
        painted.push_back(picture);
        inView.push_back(Texture::Named(fmt::format("in view {}", i), [picture, &paintings] {
            ++paintings;
            return picture;
        }));
    }
    Draw(store, Pictures("out of view", 8));
    for (int frame = 0; frame < kIdleFrames; ++frame) {
        Draw(store, inView);
        store.EndFrame();
    }
    std::vector<Texture> everything = Pictures("arriving", 4);
    everything.insert(everything.end(), inView.begin(), inView.end());
    const std::vector<TextureSlot> overflowing = Draw(store, everything);
    store.EndFrame();
    const std::vector<TextureSlot> settled = Draw(store, everything);

    EXPECT_EQ(paintings, 2);
    for (std::size_t i = 0; i < inView.size(); ++i) {
        const TextureSlot& slot = settled[everything.size() - inView.size() + i];
        EXPECT_EQ(slot.Name, overflowing.back().Name) << "the atlas was packed afresh in the same texture";
        const glm::ivec2 low(glm::round(slot.Area.Min * Vec2(AtlasPage::kSize, AtlasPage::kSize / 2)));
        const Bitmap readBack = ReadTexels(slot.Name, low, {painted[i].Width, painted[i].Height});
        EXPECT_EQ(readBack.Pixels, painted[i].Pixels) << i;
    }
}

// A large picture stands on a texture of its own, which is let go once the picture has been out of sight for a while,
// as a level's are after it is left; one that is out of sight for a moment only is kept.
TEST(TextureStore, LetsGoOfAPictureOnItsOwnTextureThatHasLongBeenOutOfSight)
{
    const TestApp app;
    const OffscreenContext context({16, 16});
    struct Case {
        int FramesAway;
        int Paintings;
    };
    for (const Case& each : {Case{2, 1}, Case{kIdleFrames, 2}}) {
        SCOPED_TRACE(each.FramesAway);
        TextureStore store;
        const auto paintings = std::make_shared<std::atomic<int>>(0);
        const Texture large = Texture::Named(fmt::format("large {}", each.FramesAway), [paintings] {
            ++*paintings;
            return Bitmap(2 * kSide, kSide);
        });
        Draw(store, {large});
        for (int frame = 0; frame < each.FramesAway; ++frame) {
            store.EndFrame();
        }

        Draw(store, {large});
        store.EndFrame();
        EXPECT_EQ(*paintings, each.Paintings);
    }
}

}  // namespace
}  // namespace engine::gl
