/*
 * Each picture is a small function from a point to a colour, and Shaded runs it over the pixels of
 * a named square texture. The shapes come from signed distances, negative inside, which Inside
 * turns into coverage; Halo adds soft light and White turns the sum into alpha. Sizes are
 * therefore shares of half the picture, and whatever lies beyond 1 is cut off by its edge.
 */
#include "game/art/effects/pictures.h"

#include <algorithm>
#include <cmath>

#include "engine/render/painter.h"
#include "engine/render/sdf.h"
#include "engine/render/shapes.h"

namespace game::art::pictures {

using namespace engine;

namespace {

constexpr int kSmall = 64;
constexpr int kLarge = 128;

/// A picture whose shader is given points from -1 to 1.
Texture Shaded(const std::string& name, int size, Color (*shader)(Vec2))
{
    // Dividing by half the size makes shaders independent of resolution: in a picture of 64, pixel
    // 16 from the middle becomes 0.5.
    return Texture::Named("effect " + name, [=] {
        const float half = static_cast<float>(size) / 2;
        return Painter(size, size).Wash([=](Vec2 pixel) { return shader(pixel / half); }).Finish();
    });
}

/// How much of a pixel a shape covers at this distance from its edge.
float Inside(float distance, float softness = 0.03f)
{
    // The limits run backwards so that the inside gives 1: with softness 0.03, distance -0.03
    // gives 1, 0 gives 0.5 and 0.03 gives 0.
    return SmoothStep(softness, -softness, distance);
}

float Halo(Vec2 point)
{
    // Without the floor at 0, the corners, where the squared length passes 1, would give negative
    // light.
    const float light = std::max(1 - glm::dot(point, point), 0.0f);
    return light * light * light;
}

Color White(float alpha)
{
    // Callers add lights together, so the sum can pass 1: the middle of Spark reaches 1.5.
    return kWhite.WithAlpha(Clamp01(alpha));
}

}  // namespace

Texture Glow()
{
    return Shaded("glow", kLarge, [](Vec2 point) { return White(Halo(point)); });
}

Texture Spark()
{
    return Shaded("spark", kSmall,
                  [](Vec2 point) { return White(Inside(glm::length(point) - 0.26f, 0.06f) + Halo(point) * 0.5f); });
}

Texture Sparkle()
{
    return Shaded("sparkle", kSmall, [](Vec2 point) {
        // A power below 1 pulls the sides inwards: the edge lies about 0.88 out along an axis but
        // 0.36 along a diagonal.
        const Vec2 roots = glm::pow(glm::abs(point), Vec2(0.56f));
        return White(Inside(roots.x + roots.y - 0.93f, 0.08f) + Halo(point) * 0.3f);
    });
}

Texture Star()
{
    return Shaded("star", kSmall, [](Vec2 point) {
        static const std::vector<Vec2> kOutline = shapes::StarOutline(5, 0.78f, 0.38f);
        // Taking 0.15 off the distance grows the outline and rounds its points.
        const float distance = sdf2::Polygon(point, kOutline) - 0.15f;
        return Lerp(kWhite, Rgb(0xFFC890), SmoothStep(-0.2f, -0.08f, distance)).WithAlpha(Inside(distance));
    });
}

Texture Heart()
{
    return Shaded("heart", kSmall, [](Vec2 point) {
        // Mirroring x lets one tapering stroke draw both halves.
        const float distance = sdf2::Stroke({std::abs(point.x), point.y}, {0.4f, 0.3f}, {0, -0.66f}, 0.5f, 0.12f);
        return kWhite.Shaded(Lerp(0.82f, 1.0f, SmoothStep(-0.7f, 0.4f, point.y))).WithAlpha(Inside(distance));
    });
}

Texture Puff()
{
    return Shaded("puff", kLarge, [](Vec2 point) {
        const auto lumps = [](Vec2 at) {
            float distance = sdf2::Circle(at, Vec2(0), 0.6f);
            for (const Vec3& lump : {Vec3(-0.48f, -0.2f, 0.42f), Vec3(0.5f, -0.16f, 0.43f), Vec3(-0.26f, 0.4f, 0.44f),
                                     Vec3(0.32f, 0.36f, 0.38f), Vec3(0.02f, -0.44f, 0.42f)}) {
                distance = sdf::Blend(distance, sdf2::Circle(at, Vec2(lump), lump.z), 0.05f);
            }
            return distance;
        };
        // The same lumps, moved up and left, mark the lit part; what they leave uncovered gets the
        // lilac shade.
        const float lit = Inside(lumps(point - Vec2(-0.1f, 0.22f)), 0.16f);
        return Lerp(Rgb(0xC8C4EC), kWhite, lit).WithAlpha(Inside(lumps(point), 0.025f));
    });
}

Texture Flame()
{
    return Shaded("flame", kLarge, [](Vec2 point) {
        // The sideways sway starts at -0.5, so the round base stays still.
        const float lick = 0.16f * SinDegrees(point.y * 170) * SmoothStep(-0.5f, 0.7f, point.y);
        return White(Inside(sdf2::Stroke({point.x + lick, point.y}, {0, -0.36f}, {0, 0.88f}, 0.57f, 0.02f)));
    });
}

Texture Drop()
{
    return Shaded("drop", kSmall, [](Vec2 point) {
        const float glint = Inside(sdf2::Circle(point, {-0.28f, 0.3f}, 0.26f), 0.12f);
        return kWhite.Shaded(Lerp(0.86f, 1.0f, glint)).WithAlpha(Inside(glm::length(point) - 0.9f));
    });
}

Texture Ring()
{
    return Shaded("ring", kLarge, [](Vec2 point) {
        const float radius = glm::length(point);
        return White(Inside(radius - 0.95f, 0.02f) *
                     (Inside(0.85f - radius, 0.02f) + 0.45f * SmoothStep(0.5f, 0.9f, radius)));
    });
}

Texture Beam()
{
    return Shaded("beam", kLarge, [](Vec2 point) {
        // The foot is curved, from -0.88 at the sides to -0.98 in the middle; the floor at 0 keeps
        // the root valid beyond the sides.
        const float foot = -0.88f - 0.1f * std::sqrt(std::max(0.0f, 1 - point.x * point.x));
        const float streaks = 0.88f + 0.12f * CosDegrees(point.x * 700);
        return White(SmoothStep(1, 0.45f, std::abs(point.x)) * streaks * SmoothStep(foot, foot + 0.06f, point.y) *
                     SmoothStep(1, -0.3f, point.y));
    });
}

Texture Rays()
{
    return Shaded("rays", 2 * kLarge, [](Vec2 point) {
        // A whole number of waves, 12, makes the spokes meet where the angle wraps round.
        const float spoke = SmoothStep(-0.25f, 0.25f, std::sin(std::atan2(point.x, point.y) * 12));
        return White(spoke * SmoothStep(1, 0.25f, glm::length(point)) * 0.8f + Halo(point * 1.8f));
    });
}

}  // namespace game::art::pictures
