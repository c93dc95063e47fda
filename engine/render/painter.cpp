#include "engine/render/painter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {
namespace {

/// The side of the square of pixels that is passed over when its centre lies far outside a shape.
constexpr int kTile = 8;
/// How steeply a shape's distance may change, with room to spare for shapes that only approximate one.
constexpr float kSteepestShape = 4;

/// How far along the segment its point nearest to this one lies, from 0 to 1.
float NearestFraction(Vec2 point, Vec2 from, Vec2 to)
{
    const Vec2 along = to - from;
    return InverseLerp(0, glm::dot(along, along), glm::dot(point - from, along));
}

Color Over(Color top, Color bottom)
{
    const float showing = bottom.a * (1 - top.a);
    const float alpha = top.a + showing;
    return alpha > 0 ? ((top * top.a + bottom * showing) * (1 / alpha)).WithAlpha(alpha) : kTransparent;
}

}  // namespace

namespace sdf2 {

float Circle(Vec2 point, Vec2 center, float radius)
{
    return glm::distance(point, center) - radius;
}

float RoundRect(Vec2 point, Vec2 center, Vec2 halfSize, float rounding)
{
    rounding = std::min({rounding, halfSize.x, halfSize.y});
    const Vec2 beyond = glm::abs(point - center) - halfSize + rounding;
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - rounding;
}

float Stroke(Vec2 point, Vec2 from, Vec2 to, float fromRadius, float toRadius)
{
    const float t = NearestFraction(point, from, to);
    return Circle(point, Lerp(from, to, t), Lerp(fromRadius, toRadius, t));
}

float Polygon(Vec2 point, const std::vector<Vec2>& outline)
{
    float nearestSquared = std::numeric_limits<float>::max();
    bool inside = false;
    for (std::size_t i = 0, previous = outline.size() - 1; i < outline.size(); previous = i++) {
        const Vec2 from = outline[previous];
        const Vec2 to = outline[i];
        const Vec2 away = point - Lerp(from, to, NearestFraction(point, from, to));
        nearestSquared = std::min(nearestSquared, glm::dot(away, away));

        const bool spansHeight = (from.y > point.y) != (to.y > point.y);
        if (spansHeight && point.x < Lerp(from.x, to.x, InverseLerp(from.y, to.y, point.y))) {
            inside = !inside;
        }
    }
    return inside ? -std::sqrt(nearestSquared) : std::sqrt(nearestSquared);
}

}  // namespace sdf2

Painter& Painter::Fill(const Shape& shape, Color color, float softness)
{
    const Shader plain = [color](Vec2) { return color; };
    return Fill(shape, plain, softness);
}

Painter& Painter::Fill(const Shape& shape, const Shader& shader, float softness)
{
    // A smooth step is steepest in the middle, so it needs a little more room than the width it appears to have.
    const float halfEdge = std::max(softness, 0.01f) * 0.7f;
    const Vec2 firstPixel = (1.0f - Vec2(_bitmap.Width, _bitmap.Height)) * 0.5f;
    const auto paint = [&](int x, int y) {
        const Vec2 point = firstPixel + Vec2(x, y);
        if (const float coverage = SmoothStep(halfEdge, -halfEdge, shape(point)); coverage > 0) {
            Color color = shader(point);
            color.a = Clamp01(color.a) * coverage;
            _bitmap.Set(x, y, color.a < 1 ? Over(color, _bitmap.At(x, y)) : color);
        }
    };
    // Most shapes cover a small part of the picture. A tile whose centre lies well beyond the edge is passed over;
    // the distance is trusted to grow no faster than kSteepestShape pixels a pixel.
    const float reach = halfEdge + kSteepestShape * kTile * std::numbers::sqrt2_v<float> / 2;
    for (int top = 0; top < _bitmap.Height; top += kTile) {
        for (int left = 0; left < _bitmap.Width; left += kTile) {
            const int right = std::min(left + kTile, _bitmap.Width);
            const int bottom = std::min(top + kTile, _bitmap.Height);
            const Vec2 center = firstPixel + Vec2(left + right - 1, top + bottom - 1) * 0.5f;
            if (shape(center) > reach) {
                continue;
            }
            for (int y = top; y < bottom; ++y) {
                for (int x = left; x < right; ++x) {
                    paint(x, y);
                }
            }
        }
    }
    return *this;
}

Painter& Painter::Wash(const Shader& shader)
{
    return Fill([](Vec2) { return -1.0f; }, shader);
}

Painter::Shader Painter::Gradient(float bottomY, Color bottom, float topY, Color top)
{
    return [=](Vec2 point) { return Lerp(bottom, top, InverseLerp(bottomY, topY, point.y)); };
}

}  // namespace engine
