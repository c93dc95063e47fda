/*
 * Paints pictures from shapes, which are functions that give a point's distance from an outline,
 * negative inside. Shapes and shaders work in picture units; the last overload of Flat, through
 * which all the painting goes, converts them to the painter's texels. Each call paints over the
 * earlier ones, so a chain runs from back to front.
 */
#include "services/house_adverts/easel.h"

#include <algorithm>
#include <cmath>

#include "engine/render/texel_density.h"

namespace services {

using namespace engine;

namespace {

// About one unit long, so that its product with a normal is a cosine, which the thresholds in
// Plump rely on.
constexpr Vec3 kTowardsLight{-0.35f, 0.6f, 0.72f};

/// The normal of a cushion with this outline, whose rim is rounded over `depth`.
Vec3 CushionNormal(const Easel::Shape& shape, Vec2 point, float depth)
{
    // Differences taken this wide flatten the crease along the middle of a thin shape.
    const float step = depth * 0.3f;
    const Vec2 slope = Vec2(shape(point + Vec2(step, 0)) - shape(point - Vec2(step, 0)),
                            shape(point + Vec2(0, step)) - shape(point - Vec2(0, step))) /
                       (2 * step);
    // The lean is full at the rim and gone at the depth inside it: with a depth of 20, a point 5
    // inside leans by 0.75 and its z is 0.66. The depth must be above 0.
    const Vec2 lean = ClampLength(slope, 1) * Clamp01(1 + shape(point) / depth);
    return {lean, std::sqrt(Clamp01(1 - glm::dot(lean, lean)))};
}

}  // namespace

Easel::Easel(Vec2 size, float density)
    : _painter(RoundToInt(size.x * density), RoundToInt(size.y * density)), _density(density)
{
}

Sprite Easel::Picture(const std::string& name, Vec2 size, void (*paint)(Easel&), float density)
{
    const auto makeBitmap = [=] {
        Easel easel(size, density * TexelDensity());
        paint(easel);
        return easel._painter.Finish();
    };
    // The sprite keeps its size in units, so a higher density sharpens the picture without
    // enlarging it.
    return {Texture::Named("advert/" + name, makeBitmap), size};
}

Easel& Easel::Plump(const Shape& shape, const Clay& clay, float depth)
{
    // Taking the outline's width off the distance widens the shape by that much; the body then
    // covers all but this rim.
    if (clay.Outline > 0) {
        Flat([&](Vec2 point) { return shape(point) - clay.Outline; }, clay.Ink);
    }
    return Flat(shape, [&](Vec2 point) {
        const float facing = glm::dot(CushionNormal(shape, point, depth), kTowardsLight);
        const Color body = Lerp(clay.Shade, clay.Light, SmoothStep(-0.25f, 0.8f, facing));
        return Lerp(body, kWhite, 0.35f * SmoothStep(0.93f, 1, facing));
    });
}

Easel& Easel::Flat(const Shape& shape, Color color, float softness)
{
    const Painter::Shader plain = [color](Vec2) { return color; };
    return Flat(shape, plain, softness);
}

Easel& Easel::Flat(const Shape& shape, const Painter::Shader& shader, float softness)
{
    const Painter::Shader scaled = [&](Vec2 texel) { return shader(texel / _density); };
    // Distances are scaled back to texels: at a density of 2, 3 units inside become 6 texels. The
    // edge is softened over at least one texel.
    _painter.Fill([&](Vec2 texel) { return shape(texel / _density) * _density; }, scaled,
                  std::max(1.0f, softness * _density));
    return *this;
}

Easel::Shape Easel::Disc(Vec2 center, float radius)
{
    return [=](Vec2 point) { return sdf2::Circle(point, center, radius); };
}

Easel::Shape Easel::Oval(Vec2 center, Vec2 radii)
{
    return [=](Vec2 point) {
        const float reach = glm::length((point - center) / radii);
        const float growth = glm::length((point - center) / (radii * radii));
        // Exact on the axes, an estimate elsewhere. At the centre both lengths are 0, so the
        // smaller radius replaces the quotient.
        return growth > 0 ? reach * (reach - 1) / growth : -std::min(radii.x, radii.y);
    };
}

Easel::Shape Easel::Limb(Vec2 from, Vec2 to, float fromRadius, float toRadius)
{
    return [=](Vec2 point) { return sdf2::Stroke(point, from, to, fromRadius, toRadius); };
}

Easel::Shape Easel::Pair(Shape shape)
{
    // The shape belongs at x of 0 or more; whatever it has to the left gives way to the mirror
    // image.
    return [shape = std::move(shape)](Vec2 point) { return shape({std::abs(point.x), point.y}); };
}

Easel::Shape Easel::Star(int points, float outerRadius, float innerRadius, float rounding)
{
    std::vector<Vec2> outline;
    for (int i = 0; i < 2 * points; ++i) {
        const float angle = 180.0f * i / points;
        // Corners alternate between the radii, starting straight up: five points make ten corners,
        // 36 degrees apart. The rounding is added outside them, so the tips reach outerRadius +
        // rounding.
        outline.push_back(Vec2(SinDegrees(angle), CosDegrees(angle)) * (i % 2 == 0 ? outerRadius : innerRadius));
    }
    return [=](Vec2 point) { return sdf2::Polygon(point, outline) - rounding; };
}

}  // namespace services
