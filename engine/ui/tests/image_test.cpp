/*
 * Draws an image in each fill mode into a list that measures area instead of painting. Overlaps
 * between slices would count twice and gaps not at all, so the sum matches only if the filled
 * share is covered exactly once.
 */
#include "engine/ui/image.h"

#include <gtest/gtest.h>

#include "engine/testing/test_app.h"

namespace engine {
namespace {

/// Adds up the area that is drawn, weighted by its opacity.
struct InkMeter final : DrawList {
    void AddQuad(const Texture&, const std::array<FlatVertex, 4>& corners) override
    {
        const Vec2 diagonal = corners[2].Position - corners[0].Position;
        const Vec2 other = corners[3].Position - corners[1].Position;
        // Half the cross product of the diagonals is a quad's area: for a square of 10 it is 200 /
        // 2 = 100. The absolute value makes the winding irrelevant.
        Ink += std::abs(diagonal.x * other.y - diagonal.y * other.x) / 2 * corners[0].Tint.a;
    }
    void AddText(std::string_view, const TextStyle&, const Rect&, const Mat4&, Color) override {}
    void SetClip(std::optional<Rect>) override {}

    float Ink = 0;
};

TEST(Image, CoversExactlyTheFilledShareHoweverItIsSliced)
{
    const TestApp app;
    Canvas& canvas = AddCanvas(SceneRoot(), "Canvas", 0);
    canvas.Node().Add<CanvasGroup>().Alpha = 0.5f;
    // Two borders of 40 are more than the height of 50, so the slices must be squeezed to fit.
    Image& image = AddImage(canvas.Node(), "Bar", {.Border = Vec4(40)}, {.Size = {400, 50}});

    const std::pair<FillMode, float> cases[] = {
        {FillMode::Whole, 1},          {FillMode::LeftToRight, 0}, {FillMode::LeftToRight, 0.03f},
        {FillMode::BottomToTop, 0.7f}, {FillMode::Radial, 0.375f}, {FillMode::Radial, 1},
    };
    for (const auto& [mode, amount] : cases) {
        image.Fill = mode;
        image.FillAmount = amount;
        InkMeter meter;
        canvas.Draw(meter);
        EXPECT_NEAR(meter.Ink, 400 * 50 * amount * 0.5f, 1) << static_cast<int>(mode);
    }
}

}  // namespace
}  // namespace engine
