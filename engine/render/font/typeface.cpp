/*
 * Finds an installed font through fontconfig, then measures and paints its glyphs with FreeType.
 * Each Typeface opens a library of its own, so its one mutex guards both library and face. The
 * public methods that touch the face take the lock, and Load, which fills the face's single glyph
 * slot, relies on its caller to hold it.
 */
#include "engine/render/font/typeface.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <memory>
#include <mutex>
#include <stdexcept>

#include "engine/render/font/distance_field.h"

namespace engine {
namespace {

constexpr int kRasterPixelsPerEm = kGlyphTexelsPerEm * kCoveragePerTexel;
/// FreeType measures in 64ths of a pixel.
constexpr float kUnitsPerEm = kRasterPixelsPerEm * 64;

struct FontFile {
    std::string Path;
    int Index = 0;
};

// A font may go by several family names, so each is compared, ignoring case.
bool HasFamily(const FcPattern& font, const FcChar8* family)
{
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(&font, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (FcStrCmpIgnoreCase(name, family) == 0) {
            return true;
        }
    }
    return false;
}

/// The machine's fonts, read once: reading them takes several milliseconds, and the game asks for its families one
/// by one as it starts.
FcConfig& InstalledFonts()
{
    // A failed load is kept as null, so later calls throw as well instead of trying again.
    static const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(),
                                                                              FcConfigDestroy);
    if (!config) {
        throw std::runtime_error("The list of installed fonts could not be read");
    }
    return *config;
}

FontFile FindFont(const std::string& family)
{
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    const auto* name = reinterpret_cast<const FcChar8*>(family.c_str());
    // Faces may be made on any thread, and the one list is not to be searched by two at once.
    static std::mutex searching;
    const std::scoped_lock lock(searching);
    FcConfig& config = InstalledFonts();
    const Pattern wanted(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(wanted.get(), FC_FAMILY, name);
    // Aliases and defaults have to be filled in before FcFontMatch can compare the pattern.
    FcConfigSubstitute(&config, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    // The match is only the nearest font there is, which may be of quite another family.
    FcResult result{};
    const Pattern match(FcFontMatch(&config, wanted.get(), &result), FcPatternDestroy);
    FcChar8* path = nullptr;
    // The generic "sans-serif" is exempt because the font that matches it need not bear that name.
    if (!match || (family != "sans-serif" && !HasFamily(*match, name)) ||
        FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch) {
        throw std::runtime_error("The font \"" + family + "\" is not installed");
    }
    // The path belongs to the match, so it is copied before the match is freed.
    FontFile file{reinterpret_cast<const char*>(path)};
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.Index);
    return file;
}

FT_Library OpenLibrary()
{
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        throw std::runtime_error("FreeType could not start");
    }
    return library;
}

}  // namespace

Typeface::Typeface(const std::string& family) : _family(family), _library(OpenLibrary(), FT_Done_FreeType)
{
    const FontFile file = FindFont(family);
    // If this throws, _library is already built, and its deleter frees the face along with the
    // library.
    if (FT_New_Face(_library.get(), file.Path.c_str(), file.Index, &_face) != 0 ||
        FT_Set_Pixel_Sizes(_face, 0, kRasterPixelsPerEm) != 0) {
        throw std::runtime_error("The font \"" + family + "\" could not be read from " + file.Path);
    }
}

unsigned Typeface::GlyphOf(char32_t character)
{
    const std::scoped_lock lock(_mutex);
    return FT_Get_Char_Index(_face, character);
}

GlyphMetrics Typeface::Measure(unsigned glyph)
{
    const std::scoped_lock lock(_mutex);
    return Load(glyph);
}

float Typeface::Kerning(unsigned left, unsigned right)
{
    const std::scoped_lock lock(_mutex);
    FT_Vector kerning{};
    // On failure the vector stays zero, which means no kerning.
    FT_Get_Kerning(_face, left, right, FT_KERNING_UNFITTED, &kerning);
    return static_cast<float>(kerning.x) / kUnitsPerEm;
}

Bitmap Typeface::PaintDistances(unsigned glyph)
{
    // Held from Load to the last use of the outline, because a Load on another thread would
    // overwrite the slot.
    std::unique_lock lock(_mutex);
    const Rect box = Load(glyph).Picture;
    // Load puts the box's edges on whole texels, so each side comes to a multiple of
    // kCoveragePerTexel, and rounding only removes float error.
    const glm::ivec2 size(glm::round(box.Size() * float{kRasterPixelsPerEm}));
    if (size.x <= 0 || size.y <= 0) {
        return {};
    }
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y));

    FT_Bitmap target{};
    target.width = static_cast<unsigned>(size.x);
    target.rows = static_cast<unsigned>(size.y);
    target.pitch = -size.x;  // the bottom row first
    target.buffer = coverage.data();
    target.num_grays = 256;
    target.pixel_mode = FT_PIXEL_MODE_GRAY;
    FT_Outline& outline = _face->glyph->outline;
    // Moves the lower left corner of the box to the bitmap's origin.
    FT_Outline_Translate(&outline, RoundToInt(-box.Min.x * kUnitsPerEm), RoundToInt(-box.Min.y * kUnitsPerEm));
    FT_Outline_Get_Bitmap(_library.get(), &outline, &target);
    // The distance transform reads only local data, so other threads need not wait for it.
    lock.unlock();

    return ToDistanceField(coverage, size, kGlyphReach * kRasterPixelsPerEm);
}

GlyphMetrics Typeface::Load(unsigned glyph)
{
    // Without hinting, the measures stay in proportion at whatever size the text is drawn, and
    // without bitmaps there is an outline to paint.
    if (FT_Load_Glyph(_face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    GlyphMetrics metrics{.Advance = static_cast<float>(_face->glyph->advance.x) / kUnitsPerEm};
    if (_face->glyph->outline.n_points > 0) {
        FT_BBox box{};
        FT_Outline_Get_CBox(&_face->glyph->outline, &box);
        constexpr float kTexels = kGlyphTexelsPerEm;
        // Makes room for the reach and snaps outwards to whole texels: an outline from 0 to 0.5
        // ems gets a picture from -0.1875 to 0.6875, which is 56 texels.
        metrics.Picture.Min = glm::floor((Vec2(box.xMin, box.yMin) / kUnitsPerEm - kGlyphReach) * kTexels) / kTexels;
        metrics.Picture.Max = glm::ceil((Vec2(box.xMax, box.yMax) / kUnitsPerEm + kGlyphReach) * kTexels) / kTexels;
    }
    return metrics;
}

}  // namespace engine
