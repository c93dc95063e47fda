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

}  // namespace engine
