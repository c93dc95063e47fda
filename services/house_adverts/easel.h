#pragma once

#include <string>

#include "engine/render/painter.h"
#include "engine/render/texture.h"

namespace services {

/// How a soft, rounded shape is coloured.
struct Clay {
    engine::Color Light;
    engine::Color Shade;
    engine::Color Ink;
    float Outline = 5;
};

/// Paints flat shapes so that they look plump. Points are in screen pixels from the picture's centre, y up.
class Easel {
public:
    using Shape = engine::Painter::Shape;

    /// The sprite that a function paints when it is first drawn, with `density` texels to a screen pixel.
    static engine::Sprite Picture(const std::string& name, engine::Vec2 size, void (*paint)(Easel&),
                                  float density = 0.75f);

    /// An outlined shape that curves away over `depth` pixels from its edge, lit from the top left.
    Easel& Plump(const Shape& shape, const Clay& clay, float depth);
    Easel& Flat(const Shape& shape, engine::Color color, float softness = 0);
    Easel& Flat(const Shape& shape, const engine::Painter::Shader& shader, float softness = 0);

    static Shape Disc(engine::Vec2 center, float radius);
    static Shape Oval(engine::Vec2 center, engine::Vec2 radii);
    static Shape Limb(engine::Vec2 from, engine::Vec2 to, float fromRadius, float toRadius);
    /// The shape on the right, and its mirror image on the left.
    static Shape Pair(Shape shape);
    static Shape Star(int points, float outerRadius, float innerRadius, float rounding);

private:
    Easel(engine::Vec2 size, float density);

    engine::Painter _painter;
    float _density;
};

}  // namespace services
