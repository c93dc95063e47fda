#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/font/typeface.h"
#include "engine/render/texture.h"

namespace engine {

/// How one character is set.
struct Glyph {
    Typeface* Face = nullptr;
    unsigned Index = 0;
    GlyphMetrics Metrics;
    /// Empty for a space.
    Texture Picture;
};

/// The application's typefaces in order of preference, and the glyphs taken from them so far.
class FontStack {
public:
    void Use(const std::vector<std::string>& families);
    /// Puts a family after the others, unless it is among them.
    void AddFallback(const std::string& family);
    /// From the first face that has the character, else the first face's mark for a missing one.
    const Glyph& GlyphFor(char32_t character);

private:
    void UseDefaultIfEmpty();
    Glyph Find(char32_t character) const;

    std::vector<std::shared_ptr<Typeface>> _faces;
    std::unordered_map<char32_t, Glyph> _glyphs;
};

}  // namespace engine
