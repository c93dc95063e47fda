#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

/// A stretch of literal text with one look. What it does not set comes from its label's style.
struct TextRun {
    /// The text, and the size, colour and weights that it sets for itself.
    std::string Text;
    std::optional<float> Size;
    std::optional<Color> Fill;
    bool IsBold = false;
    bool IsItalic = false;
    /// What a tap on it stands for; empty for plain text.
    std::string Link;

    bool operator==(const TextRun&) const = default;
};

/// Reads text with the nesting tags `<b>`, `<i>`, `<size=32>` and `<link="id">`. Any other "<" is just a character.
std::vector<TextRun> ParseMarkup(std::string_view markup);

}  // namespace engine
