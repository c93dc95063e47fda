/*
 * Turns flat shapes into thin sheets that follow the skull. Oval, Patch, Line and Blush describe a
 * grid of flat vertices, and AddSheet projects each one with OnFace, then lifts it along the
 * skull's normal by its layer's height. The sheets gather in one mesh until Finish moves it out.
 */
#include "game/art/characters/face_painter.h"

#include <algorithm>

#include "engine/render/sdf.h"
#include "engine/render/shapes.h"
#include "game/art/characters/anatomy.h"

namespace game::art {

using namespace engine;

namespace {

// Layer n floats at 0.005 + 0.004 n above the skin: 0.005 for layer 0 and 0.029 for layer 6.
// Shapes on one layer share a height, so they should not overlap in different colours.
constexpr float kFirstLayerHeight = 0.005f;
constexpr float kLayerThickness = 0.004f;

/// Features keep their colour in the shade, or a face turned from the sun would lose its sparkle.
Vertex Inked(Vec2 place, Color color)
{
    return {Vec3(place, 0), kForward, Glowing(color, 0.85f)};
}

}  // namespace

FacePainter::Path FacePainter::Arc(Vec2 from, Vec2 control, Vec2 to)
{
    // A quadratic Bezier curve, which passes halfway to its control point: a smile with ends at 0
    // and control at -0.085 dips to -0.0425.
    return [=](float t) { return Lerp(Lerp(from, control, t), Lerp(control, to, t), t); };
}

FacePainter::Path FacePainter::Ellipse(Vec2 center, Vec2 radii)
{
    return [=](float t) { return center + radii * Vec2(CosDegrees(360 * t), SinDegrees(360 * t)); };
}

void FacePainter::Oval(Vec2 center, Vec2 radii, Color color, int layer)
{
    Patch(center, Ellipse(center, radii), color, layer);
}

void FacePainter::Patch(Vec2 center, const Path& edge, Color color, int layer)
{
    // Two samples stand in for the size: on an ellipse they are its side and its bottom, so the
    // larger is its greater radius.
    const float radius = std::max(glm::distance(center, edge(0)), glm::distance(center, edge(0.75f)));
    // A wide patch needs a ring of vertices halfway to follow the curve of the head.
    const int rings = radius > 0.13f && IsFine(_detail) ? 2 : 1;
    AddSheet(SidesFor(radius), rings, layer, [&](Vec2 uv) { return Inked(Lerp(center, edge(uv.x), uv.y), color); });
}

void FacePainter::Line(const Path& path, float width, Color color, int layer, int bends)
{
    constexpr float kStep = 0.01f;
    // The full width is reached in the middle and 68% of it at the ends: a width of 0.052 tapers
    // to about 0.035.
    const auto halfWidthAt = [width](float t) { return width * (0.34f + 0.16f * SinDegrees(180 * t)); };
    AddSheet(ByDetail(_detail, 8, 4) * bends, 1, layer, [&](Vec2 uv) {
        // The direction comes from two nearby points. Clamping keeps t within 0 to 1, so at an end
        // the difference is taken from one side.
        const Vec2 along = Normalized(path(Clamp01(uv.x + kStep)) - path(Clamp01(uv.x - kStep)));
        return Inked(path(uv.x) + Vec2(along.y, -along.x) * halfWidthAt(uv.x) * (2 * uv.y - 1), color);
    });
    if (IsFine(_detail)) {
        for (const float end : {0.0f, 1.0f}) {
            // Round caps of the line's own end width; coarse lines keep blunt ends.
            Oval(path(end), Vec2(halfWidthAt(end)), color, layer);
        }
    }
}

void FacePainter::Blush(Vec2 center, Vec2 radii, Color color, const Surface& skin)
{
    const Path edge = Ellipse(center, radii);
    AddSheet(ByDetail(_detail, 12, 6), ByDetail(_detail, 3, 1), 0, [&](Vec2 uv) {
        Vertex vertex{Vec3(Lerp(center, edge(uv.x), uv.y), 0), kForward, skin};
        // The inner 15% is pure colour and the rim is exactly the skin's, so no border shows.
        vertex.Paint.Albedo = Lerp(color, skin.Albedo, SmoothStep(0.15f, 1, uv.y));
        return vertex;
    });
}

int FacePainter::SidesFor(float radius) const
{
    // Doubling after rounding keeps the count even. An eye of radius 0.133 gets 2 * 11 = 22 sides
    // when fine and 2 * 5 = 10 when coarse.
    return 2 * RoundToInt(ByDetail(_detail, 3 + radius * 60, 2 + radius * 24));
}

void FacePainter::AddSheet(int columns, int rows, int layer, const std::function<Vertex(Vec2)>& flatVertexAt)
{
    MeshData sheet = shapes::Sheet(columns, rows, flatVertexAt);
    for (Vertex& vertex : sheet.Vertices) {
        const Vec3 onSkin = OnFace(Vec2(vertex.Position));
        // The skull's normal replaces the flat one, so a shape is shaded like the skin beneath it.
        vertex.Normal = sdf::NormalAt(SkullField, onSkin);
        vertex.Position = onSkin + vertex.Normal * (kFirstLayerHeight + kLayerThickness * static_cast<float>(layer));
    }
    _mesh.Add(sheet);
}

}  // namespace game::art
