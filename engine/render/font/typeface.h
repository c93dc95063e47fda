#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "engine/core/geometry.h"
#include "engine/render/bitmap.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace engine {

/// A glyph's picture holds the distance to its edge: 0.5 on it, and 0 and 1 this many ems outside and inside.
inline constexpr float kGlyphReach = 0.1875f;
inline constexpr int kGlyphTexelsPerEm = 64;

/// The measures of one glyph, in ems from the pen on the baseline.
struct GlyphMetrics {
    float Advance = 0;
    /// What its picture covers; empty for a space.
    Rect Picture;
};

/// One font file. Any thread may use it.
class Typeface {
public:
    /// Throws std::runtime_error when the family is not installed. The generic "sans-serif" matches any.
    explicit Typeface(const std::string& family);

    const std::string& Family() const { return _family; }
    /// 0 when the face has no glyph for the character.
    unsigned GlyphOf(char32_t character);
    GlyphMetrics Measure(unsigned glyph);
    float Kerning(unsigned left, unsigned right);
    Bitmap PaintDistances(unsigned glyph);

private:
    GlyphMetrics Load(unsigned glyph);

    std::string _family;
    std::mutex _mutex;
    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> _library;
    /// Belongs to the library.
    FT_FaceRec_* _face = nullptr;
};

}  // namespace engine
