/*
 * Paints the larger decorations, each under a fixed name through `PaintedSprite`. The soft ones
 * wash the whole bitmap with a shader whose alpha draws the picture, and the coloured ones stack
 * fills from back to front. Coordinates are pixels from the centre, so each picture has to stay
 * within half its sprite's size.
 */
#include "game/art/ui/decor.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sdf.h"
#include "game/art/palette.h"

namespace game::art::ui {

using namespace engine;

namespace {

constexpr Vec2 kShapeSize{300, 300};

struct Puff {
    Vec2 Center;
    float Radius;
};

/// From the back to the front.
constexpr Puff kPuffs[] = {{{-26, 52}, 68},  {{52, 34}, 58},  {{-88, -4}, 54}, {{96, -18}, 47},
                           {{-48, -46}, 58}, {{44, -50}, 56}, {{0, -8}, 66}};

/// A tongue of fire that stands on the same spot at any scale.
Brush::Shape Tongue(float scale)
{
    return [scale](Vec2 point) {
        constexpr Vec2 kFoot{0, -128};
        // Scaling about the foot keeps it in place, and the distance is multiplied by the scale at
        // the end to be in pixels again.
        Vec2 p = (point - kFoot) / scale + kFoot;
        // The sway fades in between -50 and 90, so the tip wavers while the base stays straight.
        p.x += 16 * std::sin(p.y / 38) * SmoothStep(-50, 90, p.y);
        const float body = sdf2::Stroke(p, {0, -50}, {0, 134}, 84, 3);
        const float licks =
            std::min(sdf2::Stroke(p, {-48, -48}, {-92, 52}, 48, 3), sdf2::Stroke(p, {50, -52}, {98, 30}, 46, 3));
        return sdf::Blend(body, licks, 10) * scale;
    };
}

}  // namespace

Sprite Rays()
{
    const auto shade = [](Vec2 point) {
        // A whole number, so that the rays meet without a seam straight below the centre, where
        // the angle jumps.
        constexpr float kRayCount = 14;
        const float reach = glm::length(point) / 500;
        const float ray = SmoothStep(-0.22f, 0.22f, std::sin(std::atan2(point.x, point.y) * kRayCount));
        // The rays merge into a solid middle from 225 pixels inwards to 50, and everything is
        // clear at 500, the sprite's edge.
        return kWhite.WithAlpha(Lerp(ray, 1.0f, SmoothStep(0.45f, 0.1f, reach)) * SmoothStep(1, 0.15f, reach));
    };
    return PaintedSprite(
        "rays", {1000, 1000}, [shade](Brush& brush) { brush.Wash(shade); }, 0.4f);
}

Sprite Glow()
{
    // Clear at 100 pixels, half the sprite's width, so its square border never shows.
    const auto shade = [](Vec2 point) { return kWhite.WithAlpha(SmoothStep(100, 0, glm::length(point))); };
    return PaintedSprite(
        "glow", {200, 200}, [shade](Brush& brush) { brush.Wash(shade); }, 0.5f);
}

Sprite Sparkle()
{
    return PaintedSprite("sparkle", {100, 100}, [](Brush& brush) {
        brush.Fill(Disc({0, 0}, 16), kWhite.WithAlpha(0.5f), 22).Fill(Glint({0, 0}, 50), kWhite);
    });
}

Sprite Dial()
{
    return PaintedSprite(
        "dial", kShapeSize,
        [](Brush& brush) {
            // The stroke runs from 119 to 147 pixels, just inside the sprite's 150.
            brush.Fill(Arc({0, 0}, 133, 14, 0, 180), kWhite);
        },
        1.4f);
}

Sprite Fade()
{
    // The ramp ends at 62 of the 64 pixels on both sides, which leaves the outermost rows
    // constant.
    const auto shade = [](Vec2 point) { return kWhite.WithAlpha(SmoothStep(62, -62, point.y)); };
    Sprite sprite = PaintedSprite("fade", {16, 128}, [shade](Brush& brush) { brush.Wash(shade); });
    sprite.Border = {4, 2, 4, 2};  // so that stretching it does not stretch its filtered edge as well
    return sprite;
}

Sprite Cloud()
{
    return PaintedSprite("cloud", kShapeSize, [](Brush& brush) {
        for (const auto& [center, radius] : kPuffs) {
            const Brush::Shape puff = Disc(center, radius);
            brush.Fill(puff, Rgb(0xC8CCFC), Rgb(0xB0ACF0));
            // The light falls off softly inside a crisp edge.
            brush.Wash([&, center = center, radius = radius](Vec2 point) {
                // Light comes from the upper left of each puff. The farthest point of the disc is
                // about 1.43 radii from it, so the falloff to 1.45 just spans the puff.
                const float fromLight = glm::distance(point, center + Vec2(-0.15f, 0.4f) * radius) / radius;
                // A wash has no shape of its own, so the second factor confines it to the puff,
                // with an edge 1.4 pixels wide.
                return kWhite.WithAlpha(SmoothStep(1.45f, 0.3f, fromLight) * SmoothStep(0.7f, -0.7f, puff(point)));
            });
        }
    });
}

Sprite Flame()
{
    return PaintedSprite("flame", kShapeSize, [](Brush& brush) {
        // The tongues go from large to small, or the outer one would hide the rest. Their shared
        // foot makes them rise from one spot.
        brush.Fill(Tongue(1), Rgb(0xFF5A1E), colors::kLavaRed)
            .Fill(Tongue(0.76f), Rgb(0xFFB42A), Rgb(0xFF8412))
            .Fill(Tongue(0.46f), Rgb(0xFFF6B0), Rgb(0xFFD84A));
    });
}

Sprite Bubble()
{
    const auto film = [](Vec2 point) {
        const float reach = glm::length(point) / 140;
        // Pink at the lower right turns blue towards the upper left; the centre is 0.7 of the way.
        const Color tint = Lerp(Rgb(0xFFB8F0), Rgb(0x90E4FF), InverseLerp(-140, 60, point.y - point.x * 0.5f));
        // The film thickens from 0.4 to 0.95 at the rim, and the last factor cuts it off around
        // 140 pixels, under the white ring.
        return tint.WithAlpha(Lerp(0.4f, 0.95f, SmoothStep(0.5f, 1, reach)) * SmoothStep(1.01f, 0.99f, reach));
    };
    return PaintedSprite("bubble", kShapeSize, [film](Brush& brush) {
        brush.Wash(film)
            .Fill(Arc({0, 0}, 139, 3, 0, 180), kWhite)
            .Fill(Both(Arc({0, 0}, 108, 11, -48, 18), Disc({-18, 108}, 10)), kWhite)
            .Fill(Arc({0, 0}, 114, 6, 135, 24), kWhite.WithAlpha(0.6f));
    });
}

Sprite Drop()
{
    return PaintedSprite("drop", kShapeSize, [](Brush& brush) {
        // A stroke that narrows from 90 at the belly to 6 at the tip; the highlight below shares
        // the belly's centre.
        const auto drop = [](Vec2 point) { return sdf2::Stroke(point, {0, -44}, {0, 128}, 90, 6); };
        brush.Outlined(drop, {kWhite, Rgb(0x1E88F0), Rgb(0x9CEEFF), Rgb(0x38B0FF)})
            .Fill(Arc({0, -44}, 62, 10, -75, 26), kWhite.WithAlpha(0.85f));
    });
}

}  // namespace game::art::ui
