#pragma once

#include <functional>
#include <vector>

#include "engine/render/bitmap.h"

namespace engine {

/// Flat shapes as signed distances (negative inside). Combine them with std::min and the blends of sdf.h.
namespace sdf2 {

/// A disc, and a rectangle with rounded corners.
float Circle(Vec2 point, Vec2 center, float radius);
float RoundRect(Vec2 point, Vec2 center, Vec2 halfSize, float rounding);
/// A stroke with round ends whose radius changes along its length.
float Stroke(Vec2 point, Vec2 from, Vec2 to, float fromRadius, float toRadius);
float Polygon(Vec2 point, const std::vector<Vec2>& outline);

}  // namespace sdf2

/// Paints smooth-edged shapes into a bitmap, one over the other. Points are in pixels from the centre, y up.
class Painter {
public:
    /// A signed distance in pixels for each point, and a colour for each point.
    using Shape = std::function<float(Vec2)>;
    using Shader = std::function<Color(Vec2)>;

    /// An empty, transparent picture of this many pixels.
    Painter(int width, int height) : _bitmap(width, height) {}

    /// `softness` is the width of the edge in pixels: 1 is crisp, more makes a shadow or a glow.
    Painter& Fill(const Shape& shape, Color color, float softness = 1);
    Painter& Fill(const Shape& shape, const Shader& shader, float softness = 1);
    /// Paints every pixel.
    Painter& Wash(const Shader& shader);

    /// A shader that runs from one colour to another between two heights.
    static Shader Gradient(float bottomY, Color bottom, float topY, Color top);

    /// The picture as painted; the painter is spent.
    Bitmap Finish() { return std::move(_bitmap); }

private:
    Bitmap _bitmap;
};

}  // namespace engine
