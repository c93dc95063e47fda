/*
 * Picks a typeface for each character and remembers the glyph. GlyphFor returns references into
 * the map, which stay valid while it grows, but not once Use, or an AddFallback that adds a face,
 * has emptied it.
 */
#include "engine/render/font/font_stack.h"

#include <algorithm>

namespace engine {

void FontStack::Use(const std::vector<std::string>& families)
{
    std::vector<std::shared_ptr<Typeface>> faces;
    for (const std::string& family : families) {
        faces.push_back(std::make_shared<Typeface>(family));
    }
    // The glyphs point at the old faces, so they are dropped with them. A family that is not
    // installed throws above, before anything has changed.
    _glyphs.clear();
    _faces = std::move(faces);
}

void FontStack::AddFallback(const std::string& family)
{
    // Keeps the default ahead of the fallback when no family was chosen.
    UseDefaultIfEmpty();
    if (std::ranges::find(_faces, family, &Typeface::Family) == _faces.end()) {
        _faces.push_back(std::make_shared<Typeface>(family));
        // Characters that no face had may be found now.
        _glyphs.clear();
    }
}

void FontStack::UseDefaultIfEmpty()
{
    if (_faces.empty()) {
        Use({"sans-serif"});
    }
}

const Glyph& FontStack::GlyphFor(char32_t character)
{
    UseDefaultIfEmpty();
    const auto known = _glyphs.find(character);
    return known != _glyphs.end() ? known->second : _glyphs[character] = Find(character);
}

Glyph FontStack::Find(char32_t character) const
{
    const auto found = std::ranges::find_if(_faces, [&](const auto& face) { return face->GlyphOf(character) != 0; });
    const std::shared_ptr<Typeface>& face = found != _faces.end() ? *found : _faces.front();
    const unsigned index = face->GlyphOf(character);

    Glyph glyph{face.get(), index, face->Measure(index)};
    if (glyph.Metrics.Picture.Size().x > 0) {
        glyph.Picture = Texture::Named("glyph " + std::to_string(index) + " of " + face->Family(),
                                       [face, index] { return face->PaintDistances(index); });
    }
    return glyph;
}

}  // namespace engine
