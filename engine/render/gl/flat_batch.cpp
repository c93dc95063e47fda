/*
 * Gathers plain quads, pictures and text as one list of quads and draws them in the order they
 * were added. A quad keeps the clip and depth state in force when it was added, and a pointer to
 * its picture's slot. Upload must come between adding and Draw: it has the requested pictures
 * painted, and only then turns coordinates within a picture into coordinates within its texture.
 * Draw takes a range, so that other things can be drawn between quads.
 */
#include "engine/render/gl/flat_batch.h"

#include <algorithm>
#include <utility>

#include "engine/core/screen.h"
#include "engine/render/font/text_layout.h"

namespace engine::gl {
namespace {

constexpr std::array kUnitSquare{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};
constexpr std::array kTwoTriangles{0, 1, 2, 0, 2, 3};
// Keeps the style value that AddCoat works out at 0.5 - 0.88 / 2 = 0.06 or more; an outline of the
// full reach would bring it to 0.
constexpr float kThickestOutline = kGlyphReach * 0.88f;

void Scissor(const std::optional<Rect>& clip, glm::ivec2 pixels)
{
    SetEnabled(GL_SCISSOR_TEST, clip.has_value());
    if (clip) {
        const auto toPixels = [pixels](Vec2 point) {
            return glm::ivec2(glm::round(glm::clamp(point / Screen::Size(), 0.0f, 1.0f) * Vec2(pixels)));
        };
        const glm::ivec2 low = toPixels(clip->Min);
        // Both edges are rounded before the size is taken, so clips that meet share a pixel edge.
        // A clip turned inside out gets size 0, as glScissor rejects negative sizes.
        const glm::ivec2 size = glm::max(toPixels(clip->Max) - low, 0);
        glScissor(low.x, low.y, size.x, size.y);
    }
}

/// Whether the quad, given corner by corner round its edge, holds every corner of the screen. A quad is convex, so a
/// point is inside when it lies on the same side of all four edges.
bool HoldsScreen(const std::array<FlatVertex, 4>& corners)
{
    const std::array screen{Vec2(0), Vec2(Screen::Width(), 0), Screen::Size(), Vec2(0, Screen::Height())};
    const auto side = [&](std::size_t edge, Vec2 point) {
        const Vec2 from = corners[edge].Position;
        const Vec2 along = Vec2(corners[(edge + 1) % corners.size()].Position) - from;
        const Vec2 to = point - from;
        // The cross product, whose sign tells the side: an edge along (10, 0) and a point (5, 3)
        // from its start give 10 * 3 - 0 * 5 = 30. Zero counts for both sides, so points on an
        // edge are inside, and corners may run either way round.
        return along.x * to.y - along.y * to.x;
    };
    return std::ranges::all_of(screen, [&](Vec2 point) {
        bool left = true;
        bool right = true;
        for (std::size_t edge = 0; edge < corners.size(); ++edge) {
            const float turn = side(edge, point);
            left &= turn >= 0;
            right &= turn <= 0;
        }
        return left || right;
    });
}

}  // namespace

FlatBatch::FlatBatch(Gpu& gpu)
    : _gpu(gpu),
      _stream(sizeof(Corner), {{3, GL_FLOAT, offsetof(Corner, Position)},
                               {2, GL_FLOAT, offsetof(Corner, Uv)},
                               {4, GL_UNSIGNED_BYTE, offsetof(Corner, Tint)},
                               {2, GL_FLOAT, offsetof(Corner, Style)}})
{
}

void FlatBatch::Clear()
{
    _quads.clear();
    _lastCover.reset();
    _state = {};
    // Without this, a new batch with as many quads as the last could pass for one already
    // uploaded.
    _uploaded.reset();
}

void FlatBatch::AddQuad(const Texture& texture, const std::array<FlatVertex, 4>& corners)
{
    if (std::ranges::all_of(corners, [](const FlatVertex& corner) { return corner.Tint.a <= 0; })) {
        return;
    }
    Quad& quad = _quads.emplace_back(&_gpu.Textures().Request(texture), _state);
    std::ranges::transform(corners, quad.Corners.begin(), [](const FlatVertex& corner) {
        return Corner{{corner.Position, 0}, corner.Uv, Pack(corner.Tint.ToVec4())};
    });
    // Only a plain picture is known to be opaque all over without reading its pixels.
    const bool isOpaque =
        !texture && std::ranges::all_of(corners, [](const FlatVertex& corner) { return corner.Tint.a >= 1; });
    // A clip or a depth test could leave part of the screen uncovered, so such quads do not count
    // as covers.
    if (isOpaque && !_state.Clip && !_state.TestsDepth && HoldsScreen(corners)) {
        _lastCover = _quads.size() - 1;
    }
}

void FlatBatch::AddPicture(const Texture& texture, Vec3 center, Vec3 right, Vec3 up, Color tint, Blending blend)
{
    const Packed color = Pack(tint.ToVec4());
    const Vec2 style(0, blend == Blending::Screen ? 1 : 0);
    Quad& quad = _quads.emplace_back(&_gpu.Textures().Request(texture), _state);
    std::ranges::transform(kUnitSquare, quad.Corners.begin(), [&](Vec2 uv) {
        // The vectors reach from the center to the edges: with right (2, 0, 0), a uv.x of 0 lands
        // at -2 and 1 at +2 from the center.
        return Corner{center + right * (uv.x * 2 - 1) + up * (uv.y * 2 - 1), uv, color, style};
    });
}

void FlatBatch::AddText(std::string_view text, const TextStyle& style, const Rect& box, const Mat4& transform,
                        Color tint)
{
    if (tint.a <= 0 || text.empty()) {
        return;
    }
    const TextLayout layout = LayOutText(text, style, box);
    const Color top = style.Fill * tint;
    // The ink lies under the fill and would muddy it while both are half faded, so it fades sooner.
    const Color ink = style.OutlineColor * tint.WithAlpha(top.a * top.a * tint.a);
    const float growth = std::min(style.Outline, kThickestOutline);
    // Later coats lie over earlier ones: first the dropped ink, then the outline, then the fill.
    if (style.Lip > 0) {
        AddCoat(layout, transform, {ink, ink, growth, style.Lip});
    }
    if (growth > 0) {
        AddCoat(layout, transform, {ink, ink, growth});
    }
    AddCoat(layout, transform, {top, style.FillBottom.value_or(style.Fill) * tint});
}

void FlatBatch::AddCoat(const TextLayout& layout, const Mat4& transform, const Coat& coat)
{
    const Vec2 style(0.5f - coat.Growth / kGlyphReach / 2, 0);
    for (const PlacedGlyph& glyph : layout.Glyphs) {
        Quad& quad = _quads.emplace_back(&_gpu.Textures().Request(glyph.Shape->Picture), _state);
        std::ranges::transform(kUnitSquare, quad.Corners.begin(), [&](Vec2 uv) {
            const Vec2 ems = glyph.Shape->Metrics.Picture.At(uv);
            const Vec2 point = glyph.Pen + (ems - Vec2(0, coat.Drop)) * layout.Em;
            // Taken from the height before the drop, so the gradient moves with its coat and lines
            // up from letter to letter.
            const Color color = Lerp(coat.Bottom, coat.Top, InverseLerp(-kGlyphReach, kCapitalHeight, ems.y));
            return Corner{Vec3(transform * Vec4(point, 0, 1)), uv, Pack(color.ToVec4()), style};
        });
    }
}

void FlatBatch::Upload()
{
    _gpu.Textures().PaintRequested();
    // Read after painting, which can move pictures already placed. Quads are only appended between
    // clears, so an equal count with no new moves means that the vertices still hold.
    const std::pair uploading{_quads.size(), _gpu.Textures().PictureMoves()};
    if (std::exchange(_uploaded, uploading) == uploading) {
        return;
    }
    _vertices.clear();
    for (const Quad& quad : _quads) {
        for (const int index : kTwoTriangles) {
            Corner& corner = _vertices.emplace_back(quad.Corners[index]);
            // Only the copy is changed. The quad keeps its coordinates within the picture, so a
            // later upload can map them afresh.
            corner.Uv = quad.Picture->Area.At(corner.Uv);
        }
    }
    _stream.Fill(std::as_bytes(std::span(_vertices)));
}

void FlatBatch::Draw(std::size_t firstQuad, std::size_t endQuad, const Target& target)
{
    _stream.Bind();
    // Joins neighbours only, which keeps the drawing order. Three quads with textures A, A, B make
    // two calls, of vertices 0 to 11 and 12 to 17.
    for (std::size_t first = firstQuad, end = first; first < endQuad; first = end) {
        const Quad& quad = _quads[first];
        while (end < endQuad && _quads[end].SharesCallWith(quad)) {
            ++end;
        }
        if (quad.Picture->Name == target.Color) {
            continue;  // a camera cannot see the picture that it is taking
        }
        SetEnabled(GL_DEPTH_TEST, quad.DrawnWith.TestsDepth);
        Scissor(quad.DrawnWith.Clip, target.Size);
        _gpu.Use(Shader::Flat, quad.Picture->Name);
        _gpu.DrawVertices(first * kTwoTriangles.size(), (end - first) * kTwoTriangles.size());
    }
    glDisable(GL_SCISSOR_TEST);
}

bool FlatBatch::Quad::SharesCallWith(const Quad& other) const
{
    const auto edgesOf = [](const std::optional<Rect>& clip) {
        return clip ? std::optional(Vec4(clip->Min, clip->Max)) : std::nullopt;
    };
    // The identity test makes sure that a run holds at least its first quad: a clip with a NaN
    // edge is unequal to itself, and Draw would never move on. Comparing texture names lets
    // different pictures on one atlas page share a call.
    return this == &other ||
           (Picture->Name == other.Picture->Name && DrawnWith.TestsDepth == other.DrawnWith.TestsDepth &&
            edgesOf(DrawnWith.Clip) == edgesOf(other.DrawnWith.Clip));
}

}  // namespace engine::gl
