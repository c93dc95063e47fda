/*
 * Paints sprites from shapes, which are functions that give the signed distance from a point to an
 * edge, negative inside. Points are in screen pixels from the sprite's centre, and each fill
 * passes through `Shade`, which converts to and from the painter's texels. Fills stack from back
 * to front, so the order of calls decides what covers what. `PaintedSprite` wraps a painting
 * function so that it can run later, and the free functions build and combine shapes.
 */
#include "game/art/ui/brush.h"

#include <algorithm>
#include <cmath>

#include "engine/render/texel_density.h"

namespace game::art::ui {

using namespace engine;

namespace {

constexpr Color kShadow = Rgb(0x1A0A38, 0.3f);

/// Clockwise from up.
float BearingOf(Vec2 point)
{
    // The arguments are swapped from the usual y, x, so that up is 0, right {1, 0} is 90 and left
    // is -90.
    return glm::degrees(std::atan2(point.x, point.y));
}

Vec2 Heading(float bearing)
{
    return {SinDegrees(bearing), CosDegrees(bearing)};
}

}  // namespace

Brush::Brush(Vec2 size, float resolution)
    : _size(size), _resolution(resolution), _painter(RoundToInt(size.x * resolution), RoundToInt(size.y * resolution))
{
}

Brush& Brush::Shade(const Shape& shape, const Shader& shader, float softness)
{
    // Texels become pixels on the way in, and the distance becomes texels on the way out: at
    // resolution 0.5, texel 20 is pixel 40, and 4 pixels are 2 texels. The edge is at least one
    // texel wide, so that a low resolution does not turn it jagged.
    _painter.Fill([&](Vec2 texel) { return shape(texel / _resolution) * _resolution; },
                  [&](Vec2 texel) { return shader(texel / _resolution); }, std::max(1.0f, softness * _resolution));
    return *this;
}

Brush& Brush::Fill(const Shape& shape, Color color, float softness)
{
    const auto plain = [color](Vec2) { return color; };
    return Shade(shape, plain, softness);
}

Brush& Brush::Fill(const Shape& shape, Color top, Color bottom)
{
    // The gradient belongs to the sprite, not the shape: 300 pixels of height give -96 to 96,
    // wherever the shape lies.
    const float reach = _size.y * 0.32f;
    return Shade(shape, Painter::Gradient(-reach, bottom, reach, top), 1);
}

Brush& Brush::Wash(const Shader& shader)
{
    // A constant distance far inside an edge covers the whole bitmap.
    const auto everywhere = [this](Vec2) { return -_size.x; };
    return Shade(everywhere, shader, 1);
}

Brush& Brush::Sticker(const Shape& shape, const StickerColors& colors, float lineWidth)
{
    // Sampling higher moves the shadow lower: with a line of 6 it lies 7.2 down, is 6 wider all
    // round and has an edge of 8.4.
    Fill([&](Vec2 point) { return shape(point + Vec2(0, lineWidth * 1.2f)) - lineWidth; }, kShadow, lineWidth * 1.4f);
    return Outlined(shape, colors, lineWidth);
}

Brush& Brush::Outlined(const Shape& shape, const StickerColors& colors, float lineWidth)
{
    // The face is the shape cut by a copy of itself raised by this much, so a line of 6 leaves 8
    // pixels of lip showing below it.
    const Vec2 lip{0, lineWidth + 2};
    Fill([&](Vec2 point) { return shape(point) - lineWidth; }, colors.Line);
    Fill(shape, colors.Lip);
    return Fill([&](Vec2 point) { return std::max(shape(point), shape(point - lip)); }, colors.Top, colors.Bottom);
}

Sprite PaintedSprite(const std::string& name, Vec2 size, std::function<void(Brush&)> paint, float resolution)
{
    // Captured by value, because the painting outlives this call. Two pictures that differ need
    // different names.
    auto bitmap = [size, resolution, paint = std::move(paint)] {
        Brush brush(size, resolution * TexelDensity());
        paint(brush);
        return brush.Finish();
    };
    return {Texture::Named("ui/" + name, std::move(bitmap)), size};
}

Brush::Shape Disc(Vec2 center, float radius)
{
    return [=](Vec2 point) { return sdf2::Circle(point, center, radius); };
}

Brush::Shape Oval(Vec2 center, Vec2 radii)
{
    return [=](Vec2 point) {
        const float reach = glm::length((point - center) / radii);
        const float slope = glm::length((point - center) / (radii * radii));
        // Exact on the axes: radii {100, 50} and a point at {120, 0} give 1.2 * 0.2 / 0.012 = 20.
        // The centre has no slope to divide by and gets the smaller radius.
        return slope > 0 ? reach * (reach - 1) / slope : -std::min(radii.x, radii.y);
    };
}

Brush::Shape Slab(Vec2 center, Vec2 halfSize, float rounding)
{
    return [=](Vec2 point) { return sdf2::RoundRect(point, center, halfSize, rounding); };
}

Brush::Shape Line(Vec2 from, Vec2 to, float radius)
{
    return [=](Vec2 point) { return sdf2::Stroke(point, from, to, radius, radius); };
}

Brush::Shape Arc(Vec2 center, float radius, float thickness, float direction, float halfAngle)
{
    return [=](Vec2 point) {
        // The nearest point of the stroke is found by clamping the bearing: with direction 90 and
        // half angle 30, a point at 150 measures to a disc at 120. Hence the round ends, and
        // `thickness` is half the width.
        const float along = std::clamp(DeltaAngle(direction, BearingOf(point - center)), -halfAngle, halfAngle);
        return sdf2::Circle(point, center + Heading(direction + along) * radius, thickness);
    };
}

Brush::Shape StarShape(Vec2 center, float radius)
{
    std::vector<Vec2> outline;
    for (int corner = 0; corner < 10; ++corner) {
        // Even corners are the tips. Growing the outline by 0.14 below rounds them and brings them
        // from 0.86 to the full radius.
        outline.push_back(center + Heading(36.0f * corner) * radius * (corner % 2 == 0 ? 0.86f : 0.42f));
    }
    return [=](Vec2 point) { return sdf2::Polygon(point, outline) - radius * 0.14f; };
}

Brush::Shape Glint(Vec2 center, float radius)
{
    return [=](Vec2 point) {
        // The edge touches the radius on the axes but only a quarter of it in x and y on the
        // diagonals, where both roots are 0.5.
        const Vec2 root = glm::sqrt(glm::abs(point - center) / radius);
        return (root.x + root.y - 1) * radius * 0.6f;
    };
}

Brush::Shape Mirrored(Brush::Shape shape)
{
    // What the shape has left of the axis is ignored, so it must be drawn on the right.
    return [shape = std::move(shape)](Vec2 point) { return shape({std::abs(point.x), point.y}); };
}

Brush::Shape Both(Brush::Shape a, Brush::Shape b)
{
    return [a = std::move(a), b = std::move(b)](Vec2 point) { return std::min(a(point), b(point)); };
}

Brush::Shape Within(Brush::Shape a, Brush::Shape b)
{
    return [a = std::move(a), b = std::move(b)](Vec2 point) { return std::max(a(point), b(point)); };
}

Vec2 Unturned(Vec2 point, float degrees)
{
    // `turn` holds sine and cosine. At 90 degrees the point {0, 1} reads the shape at {1, 0}, so
    // its right end shows at the top.
    const Vec2 turn = Heading(degrees);
    return {point.x * turn.y + point.y * turn.x, point.y * turn.y - point.x * turn.x};
}

}  // namespace game::art::ui
