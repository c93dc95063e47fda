#pragma once

#include <functional>
#include <string>

#include "engine/render/painter.h"
#include "engine/render/texture.h"

namespace game::art::ui {

/// The four colours of something that looks stuck onto the screen.
struct StickerColors {
    engine::Color Line;
    /// The shaded rim along its lower edge.
    engine::Color Lip;
    engine::Color Top;
    engine::Color Bottom;
};

/// Paints a sprite in screen pixels from its centre, y up, whatever the resolution of its bitmap.
class Brush {
public:
    using Shape = engine::Painter::Shape;
    using Shader = engine::Painter::Shader;

    static constexpr float kLineWidth = 6;

    Brush(engine::Vec2 size, float resolution);

    /// `softness` is the width of the edge: 1 is crisp.
    Brush& Fill(const Shape& shape, engine::Color color, float softness = 1);
    /// With a gradient that runs over most of the sprite's height.
    Brush& Fill(const Shape& shape, engine::Color top, engine::Color bottom);
    Brush& Wash(const Shader& shader);
    /// A drop shadow, an outline, a lip and a face. Leave about three line widths of room around the shape.
    Brush& Sticker(const Shape& shape, const StickerColors& colors, float lineWidth = kLineWidth);
    /// The same without the shadow, for a part that lies on another.
    Brush& Outlined(const Shape& shape, const StickerColors& colors, float lineWidth = kLineWidth);

    engine::Bitmap Finish() { return _painter.Finish(); }

private:
    Brush& Shade(const Shape& shape, const Shader& shader, float softness);

    engine::Vec2 _size;
    float _resolution;
    engine::Painter _painter;
};

/// The application's one sprite of this name, painted when it is first drawn. A large, soft one wants a resolution
/// below 1 texel a screen pixel.
engine::Sprite PaintedSprite(const std::string& name, engine::Vec2 size, std::function<void(Brush&)> paint,
                             float resolution = 1);

// Shapes that many sprites share.

Brush::Shape Disc(engine::Vec2 center, float radius);
Brush::Shape Oval(engine::Vec2 center, engine::Vec2 radii);
Brush::Shape Slab(engine::Vec2 center, engine::Vec2 halfSize, float rounding);
Brush::Shape Line(engine::Vec2 from, engine::Vec2 to, float radius);
/// A stroke along a circle, this many degrees to both sides of a direction measured clockwise from up.
Brush::Shape Arc(engine::Vec2 center, float radius, float thickness, float direction, float halfAngle);
/// Plump, with five points.
Brush::Shape StarShape(engine::Vec2 center, float radius);
/// Slender, with four points.
Brush::Shape Glint(engine::Vec2 center, float radius);
/// The right half of the shape, and its mirror image.
Brush::Shape Mirrored(Brush::Shape shape);
Brush::Shape Both(Brush::Shape a, Brush::Shape b);
/// Only where the two overlap.
Brush::Shape Within(Brush::Shape a, Brush::Shape b);

/// Where a point lies for a shape that is turned anticlockwise by this angle.
engine::Vec2 Unturned(engine::Vec2 point, float degrees);

}  // namespace game::art::ui
