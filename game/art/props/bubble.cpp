/*
 * Paints a soap film with its reflections into one picture and shows it on a sprite that faces the
 * camera, so a flat square passes for a sphere. The painting works in pixels from the middle, and
 * AddBubble scales the sprite so that the painted radius becomes 1.
 */
#include "game/art/props/bubble.h"

#include <algorithm>
#include <cmath>

#include "engine/render/painter.h"
#include "engine/render/sprite_renderer.h"
#include "game/art/palette.h"

namespace game::art {

using namespace engine;

namespace {

constexpr int kPixels = 256;
// Leaves 4 pixels to the picture's edge, room for the soft rim.
constexpr float kRadius = 124;

/// Nearly clear in the middle, and shimmering where the film is seen edge-on.
Color Film(Vec2 point)
{
    const float reach = glm::length(point) / kRadius;
    // Doubling the angle keeps the colours continuous where it wraps at 180 degrees.
    const float shimmer = glm::sin(2 * std::atan2(point.y, point.x) + 5 * reach);
    const Color tint = Lerp(Rgb(0x8CE8FF), Rgb(0xFFA8F0), 0.5f + 0.5f * shimmer);
    return Lerp(tint, kWhite, SmoothStep(0.93f, 1, reach)).WithAlpha(0.16f + 0.74f * std::pow(Clamp01(reach), 5.0f));
}

/// A reflection that follows the rim between two angles.
Painter::Shape Gleam(float fromDegrees, float toDegrees, float width)
{
    return [=](Vec2 point) {
        // Clamping finds the nearest point of the arc, which gives round ends; equal angles give a
        // dot. A range cannot cross 180 degrees.
        const float angle = std::clamp(glm::degrees(std::atan2(point.y, point.x)), fromDegrees, toDegrees);
        return sdf2::Circle(point, Vec2(CosDegrees(angle), SinDegrees(angle)) * (kRadius * 0.78f), width);
    };
}

Bitmap PaintBubble()
{
    return Painter(kPixels, kPixels)
        .Fill([](Vec2 point) { return sdf2::Circle(point, Vec2(0), kRadius); }, Film, 2)
        .Fill(Gleam(115, 148, 10), kWhite.WithAlpha(0.95f), 2)
        .Fill(Gleam(165, 165, 7), kWhite.WithAlpha(0.95f), 2)
        .Fill(Gleam(-70, -20, 5), kWhite.WithAlpha(0.5f), 4)
        .Finish();
}

}  // namespace

Node& AddBubble(Node& parent, const Pose& pose)
{
    Node& bubble = parent.AddChild("Bubble", pose);
    auto& film = bubble.Add<SpriteRenderer>();
    film.Picture = Texture::Named("soap bubble", PaintBubble);
    film.Size = Vec2(kPixels / kRadius);
    film.FacesCamera = true;
    return bubble;
}

}  // namespace game::art
