/*
 * Checks text layout with two named typefaces: where lines break, how far text shrinks, which font
 * supplies a glyph, and the error for an unknown family.
 */
#include <gmock/gmock.h>

#include "engine/render/font/text_layout.h"
#include "engine/testing/test_app.h"

namespace engine {
namespace {

class TextTest : public testing::Test {
protected:
    // This runs after _app is built, as it must, because the fonts are kept in the application's
    // state.
    TextTest() { Fonts::Use({"Cherry Bomb", "WenQuanYi Micro Hei"}); }

    TestApp _app;
};

TEST_F(TextTest, BreaksLinesWhereAReaderWould)
{
    const TextStyle style{.Size = 10, .Wraps = true, .LineSpacing = 1};
    // The limit is exactly as wide as "hell hell", so a third word needs a second line.
    const float width = MeasureText("hell hell", style, 0).x;
    const std::pair<const char*, float> cases[] = {
        {"", 0}, {"hell hell", 1}, {"hell hell hell", 2}, {"a\n\nb", 3}, {"hellhellhell", 2}, {"天国地獄天国", 2},
    };
    for (const auto& [text, lines] : cases) {
        const Vec2 size = MeasureText(text, style, width);
        // At size 10 and spacing 1 a line is 10 high, so "a\n\nb" with its blank line measures 30.
        EXPECT_FLOAT_EQ(size.y, lines * 10) << text;
        EXPECT_LE(size.x, width * 1.001f) << text;
    }
}

TEST_F(TextTest, ShrinksUntilItFitsAndNoFurther)
{
    for (const bool wraps : {false, true}) {
        const TextLayout layout = LayOutText("Cross the hot obstacles",
                                             {.Size = 100, .Wraps = wraps, .ShrinksToFit = true}, {.Max = {300, 120}});
        const Vec2 filled = layout.Size / Vec2(300, 120);
        EXPECT_THAT(std::max(filled.x, filled.y), testing::AllOf(testing::Gt(0.75f), testing::Le(1.001f)));
    }
}

TEST_F(TextTest, TakesMissingGlyphsFromTheNextFontAndSurvivesBrokenBytes)
{
    // The two escaped bytes begin a three-byte character that never ends. The literal is split
    // because B would otherwise be read as another hex digit.
    const TextLayout layout = LayOutText(
        "A关\xE5\x85"
        "B",
        {}, {});

    ASSERT_EQ(layout.Glyphs.size(), 4U);
    EXPECT_EQ(layout.Glyphs[0].Shape->Face->Family(), "Cherry Bomb");
    EXPECT_EQ(layout.Glyphs[1].Shape->Face->Family(), "WenQuanYi Micro Hei");
    EXPECT_EQ(layout.Glyphs[3].Shape, LayOutText("B", {}, {}).Glyphs.at(0).Shape);
}

TEST_F(TextTest, NamesAFontThatIsNotInstalled)
{
    EXPECT_THAT([] { Fonts::Use({"No Such Hand"}); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("No Such Hand")));
}

}  // namespace
}  // namespace engine
