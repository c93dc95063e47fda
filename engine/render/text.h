#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace engine {

/// Where text sits in its box, along one axis. Start is the left or the top.
enum class Align { Start, Center, End };

/// How text looks.
struct TextStyle {
    /// The height of an em: screen pixels in the UI, world units in the scene.
    float Size = 48;
    /// The colour of the letters.
    Color Fill = kWhite;
    /// If set, each line fades from Fill at its top to this at its bottom.
    std::optional<Color> FillBottom;
    /// The colour of the outline and the lip.
    Color OutlineColor = kBlack;
    /// In ems, up to about 0.15.
    float Outline = 0;
    /// The outline is drawn again this many ems lower, as a lip.
    float Lip = 0;
    /// Where the text lies in its box, across and down.
    Align Horizontal = Align::Center;
    Align Vertical = Align::Center;
    /// Breaks lines at the width of the box.
    bool Wraps = false;
    /// Gets smaller until it fits the box.
    bool ShrinksToFit = false;
    /// From one line to the next, in ems.
    float LineSpacing = 1.15f;

    bool operator==(const TextStyle&) const = default;
};

/// The application's typefaces, found by family name. A glyph that one lacks is taken from the next.
class Fonts {
public:
    /// Throws std::runtime_error naming a family that is not installed. Until this is called the system's
    /// sans-serif is used.
    static void Use(const std::vector<std::string>& families);
};

/// The size of UTF-8 text, wrapped at this width if its style wraps.
Vec2 MeasureText(std::string_view text, const TextStyle& style, float width);

}  // namespace engine
