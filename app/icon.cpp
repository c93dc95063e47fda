/*
 * Paints the icon from signed distance functions, which are negative inside a shape and positive
 * outside it. The shape functions share one unit square; PaintIcon converts them to pixels and
 * fills them back to front, so a later fill covers an earlier one.
 */
#include "app/icon.h"

#include <algorithm>
#include <cmath>

#include "engine/render/painter.h"
#include "game/art/palette.h"

namespace app {
namespace {

using engine::Color;
using engine::Vec2;
namespace colors = game::art::colors;
namespace sdf2 = engine::sdf2;

// The shapes fill the square from -1 to 1. Heaven is on the left.

constexpr float kOutline = 0.045f;

float Tile(Vec2 point)
{
    return sdf2::RoundRect(point, {0, 0}, Vec2(0.96f), 0.4f);
}

float Head(Vec2 point)
{
    // Shrinking x before the test widens the head: 0.56 / 0.92 gives a half-width of about 0.61
    // against a half-height of 0.56.
    return sdf2::Circle(point * Vec2(0.92f, 1), {0, -0.2f}, 0.56f);
}

float Horn(Vec2 point)
{
    return std::min(sdf2::Stroke(point, {0.3f, 0.22f}, {0.54f, 0.44f}, 0.15f, 0.1f),
                    sdf2::Stroke(point, {0.54f, 0.44f}, {0.55f, 0.74f}, 0.1f, 0.02f));
}

float Halo(Vec2 point)
{
    constexpr float kSquash = 2.4f;
    const Vec2 offset = point - Vec2(-0.28f, 0.58f);
    // The absolute value turns the disc into a ring, 0.25 * offset.x tilts it, and kSquash
    // flattens it to a half-height of 0.36 / 2.4 = 0.15.
    return std::abs(sdf2::Circle({offset.x, (offset.y - 0.25f * offset.x) * kSquash}, {0, 0}, 0.36f)) / 1.6f - 0.045f;
}

float Features(Vec2 point)
{
    const float eyes = sdf2::Stroke({std::abs(point.x), point.y}, {0.25f, -0.17f}, {0.25f, -0.08f}, 0.085f, 0.085f);
    const float brow = sdf2::Stroke(point, {0.14f, 0.06f}, {0.4f, 0.16f}, 0.035f, 0.02f);
    // The maximum intersects the circle with the half-plane below y = -0.38, which leaves its
    // lower half.
    const float smile = std::max(sdf2::Circle(point, {0, -0.38f}, 0.19f), point.y + 0.38f);
    return std::min({eyes, brow, smile});
}

float GlintsAndFang(Vec2 point)
{
    // Shifting x before mirroring moves both glints left, to -0.275 and 0.225.
    const float glints = sdf2::Circle({std::abs(point.x + 0.025f), point.y}, {0.25f, -0.07f}, 0.035f);
    return std::min(glints, sdf2::Stroke(point, {0.1f, -0.41f}, {0.1f, -0.48f}, 0.035f, 0.005f));
}

Color Sky(Vec2 point)
{
    const float height = engine::InverseLerp(-1, 1, point.y);
    return point.x < 0 ? engine::Lerp(colors::kAqua, colors::kHeavenBlue, height)
                       : engine::Lerp(colors::kLavaOrange, colors::kLavaCrust, height);
}

}  // namespace

engine::Bitmap PaintIcon(int side)
{
    const float radius = static_cast<float>(side) / 2;
    // With a side of 128 the radius is 64, so an outline of 0.045 grows a shape by 2.88 pixels.
    const auto inPixels = [radius](float (*shape)(Vec2), float grown = 0) {
        return [=](Vec2 pixel) { return (shape(pixel / radius) - grown) * radius; };
    };

    engine::Painter painter(side, side);
    painter.Fill(inPixels(Tile), [radius](Vec2 pixel) { return Sky(pixel / radius); });
    painter.Fill(inPixels(Horn, kOutline), colors::kInk).Fill(inPixels(Horn), game::art::surfaces::kBone.Albedo);
    painter.Fill(inPixels(Halo, kOutline), colors::kInk).Fill(inPixels(Halo), colors::kGold);
    // Filled after the horn, so that the head hides its root.
    painter.Fill(inPixels(Head, kOutline), colors::kInk);
    painter.Fill(inPixels(Head), [](Vec2 pixel) { return pixel.x < 0 ? colors::kSkin : colors::kImpRed; });
    painter.Fill(inPixels(Features), colors::kInk).Fill(inPixels(GlintsAndFang), engine::kWhite);
    return painter.Finish();
}

}  // namespace app
