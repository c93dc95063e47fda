#pragma once

#include <string_view>
#include <vector>

#include "engine/render/font/font_stack.h"
#include "engine/render/text.h"

namespace engine {

/// The height of a capital letter in ems. Lines are centred by it, which looks right whatever a font says of itself.
inline constexpr float kCapitalHeight = 0.7f;

/// A visible glyph, and where the pen stands on the baseline for it.
struct PlacedGlyph {
    const Glyph* Shape = nullptr;
    Vec2 Pen{0};
};

/// Text broken into lines and set in a box.
struct TextLayout {
    std::vector<PlacedGlyph> Glyphs;
    /// The style's size, or less if the text had to shrink.
    float Em = 0;
    Vec2 Size{0};
};

/// A box without a width neither wraps nor shrinks the text, and one without a height has room for any lines.
TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& box);

/// What cannot be broken across lines, with the space or line break that ends it. Lengths are in ems.
struct Word {
    std::string_view Text;
    /// How far it moves the pen, and how much of that can be seen.
    float Advance = 0;
    float Width = 0;
};

/// The words of a text, for code that breaks lines itself. One that is wider than a line is cut.
std::vector<Word> SplitWords(std::string_view text, float lineWidth);
/// How many ems one line of text moves the pen, spaces at its end included.
float AdvanceOf(std::string_view text);
/// How much of the spare room goes before text that is aligned like this.
float ShareOf(Align align);

}  // namespace engine
