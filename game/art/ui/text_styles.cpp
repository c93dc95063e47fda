/*
 * Builds text styles from a few colours and a size. Titles and captions pass their own gradient to
 * ColoredStyle, which gives both the same outline and lip, while PlainStyle sets neither.
 */
#include "game/art/ui/text_styles.h"

#include "game/art/palette.h"

namespace game::art::ui {

using namespace engine;

void UseGameFonts()
{
    Fonts::Use({"Cherry Bomb", "WenQuanYi Micro Hei"});
}

Color InkOf(bool heaven)
{
    return heaven ? colors::kHeavenInk : colors::kHellInk;
}

// Both sides start from white; the gold below and the ink tell them apart.
TextStyle TitleStyle(bool heaven, float size)
{
    return ColoredStyle(kWhite, heaven ? Rgb(0xFFE27A) : Rgb(0xFFC24A), InkOf(heaven), size);
}

TextStyle CaptionStyle(Color ink, float size)
{
    return ColoredStyle(kWhite, Rgb(0xE2ECFF), ink, size);
}

TextStyle ColoredStyle(Color top, Color bottom, Color ink, float size)
{
    return {.Size = size,
            .Fill = top,
            .FillBottom = bottom,
            .OutlineColor = ink,
            .Outline = 0.095f,
            .Lip = 0.09f,
            .ShrinksToFit = true};
}

TextStyle PlainStyle(Color color, float size)
{
    return {.Size = size, .Fill = color, .ShrinksToFit = true};
}

}  // namespace game::art::ui
