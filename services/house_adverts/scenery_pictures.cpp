/*
 * Paints the backgrounds and props of the adverts: skies, cloud, flame, crag, coin, gem and the
 * white pieces meant for tinting. Each public function passes Easel::Picture a name, a size and a
 * painter, and some a density. The painters build shapes from distances that are negative inside,
 * and later shapes cover earlier ones. Colours that vary over a shape come from a gradient or from
 * a function of the point.
 */
#include <algorithm>
#include <cmath>

#include "engine/render/sdf.h"
#include "services/house_adverts/easel.h"
#include "services/house_adverts/pictures.h"

namespace services::pictures {
namespace {

using namespace engine;
using Shape = Easel::Shape;

// A sky's colour depends on height alone, so a narrow strip is enough.
constexpr Vec2 kSkySize{16, 256};

void PaintSky(Easel& easel, Color bottom, Color middle, Color top)
{
    // The shape is inside everywhere and fills the strip. The colour starts from the middle one at
    // y = 0 and reaches the bottom or top one at the edge, so at y = 64 it is halfway from middle
    // to top.
    easel.Flat([](Vec2) { return -10.0f; },
               [=](Vec2 p) { return Lerp(middle, p.y < 0 ? bottom : top, std::abs(p.y) / (kSkySize.y / 2)); });
}

void PaintCloud(Easel& easel)
{
    // Without an outline the overlapping puffs read as one cloud. Each puff curves over its full
    // radius, like a ball.
    const Clay vapour{.Light = kWhite, .Shade = Rgb(0xC4C0F8), .Outline = 0};
    for (const Vec3& puff : {Vec3(-20, 40, 104), Vec3(104, 8, 84), Vec3(-140, -14, 76), Vec3(186, -48, 58),
                             Vec3(-198, -58, 50), Vec3(72, -62, 76), Vec3(-62, -62, 80)}) {
        easel.Plump(Easel::Disc(Vec2(puff), puff.z), vapour, puff.z);
    }
}

void PaintFlame(Easel& easel)
{
    const auto tongue = [](float size) {
        return [size](Vec2 p) {
            // Scales about the flame's foot at (0, -170), so the three tongues stand on the same
            // spot. Dividing the point makes a smaller size give a smaller flame, and multiplying
            // the result by the size turns it back into screen pixels, which keeps the edges
            // equally sharp.
            p = (p - Vec2(0, -170)) / size;
            // Bends the tip sideways: the sway grows from nothing at height 80 to its full width
            // at 220.
            p.x += 16 * std::sin(p.y * 0.022f) * InverseLerp(80, 220, p.y);
            const float side = sdf2::Stroke(p, {36, 90}, {78, 214}, 44, 2);
            return sdf::Blend(sdf2::Stroke(p, {0, 88}, {-4, 340}, 88, 2), side, 10) * size;
        };
    };
    easel.Flat(tongue(1), Painter::Gradient(-170, Rgb(0xFF9412), 170, Rgb(0xF0400E)));
    easel.Flat(tongue(0.7f), Painter::Gradient(-170, Rgb(0xFFD23C), 70, Rgb(0xFFA01A)));
    easel.Flat(tongue(0.4f), Rgb(0xFFF2A0));
}

void PaintCrag(Easel& easel)
{
    // Each point is the middle of a column's top. The tallest column is painted first, so the
    // lower ones stand in front. A body reaches 800 pixels down, which puts even the tallest one's
    // foot at -510, below the picture's edge at -320.
    for (const Vec2& column : {Vec2(-20, 290), Vec2(84, 150), Vec2(-96, 40), Vec2(20, -50)}) {
        const auto body = [=](Vec2 p) { return sdf2::RoundRect(p, {column.x, column.y - 400}, {62, 400}, 6); };
        const auto cap = [=](Vec2 p) {
            return sdf2::Polygon(p - column, {{-60, 0}, {-30, 18}, {30, 18}, {60, 0}, {30, -18}, {-30, -18}}) - 3;
        };
        easel.Flat(body, [=](Vec2 p) {
            const float across = p.x - column.x;
            // Splits the width of 124 into faces of 31, 62 and 31 pixels, darker towards the
            // right. The glow mixed in next goes by picture height, not column height, so it lines
            // up across columns: none at y = 60, 0.425 at -140 and 0.85 at -340.
            const Color stone = across < -31 ? Rgb(0x5A4680) : (across < 31 ? Rgb(0x483468) : Rgb(0x34204E));
            return Lerp(stone, Rgb(0xE8501A), 0.85f * SmoothStep(60, -340, p.y));
        });
        easel.Flat(cap, Rgb(0x8068A6));
    }
}

void PaintCoin(Easel& easel)
{
    easel.Plump(Easel::Disc({0, 0}, 58), {Rgb(0xFFD83E), Rgb(0xF28A14), Rgb(0x9A5410)}, 16);
    // Lighter below and darker above, the reverse of a raised shape, so the face looks sunk into
    // the rim.
    easel.Flat(Easel::Disc({0, 0}, 42), Painter::Gradient(-42, Rgb(0xFFC62E), 42, Rgb(0xF59A16)));
    easel.Flat(Easel::Star(5, 28, 13, 4), Rgb(0xFFF6C0));
}

void PaintGem(Easel& easel)
{
    const auto facet = [](std::vector<Vec2> outline, float rounding = 0) -> Shape {
        // Captures the outline by value, because the shape is used after this call has returned.
        return [=](Vec2 p) { return sdf2::Polygon(p, outline) - rounding; };
    };
    // The facets below repeat these corners and meet along y = 14, so a corner moved here must
    // move there too. The first fill, grown by 6, leaves the dark border.
    const std::vector<Vec2> outline{{-32, 46}, {32, 46}, {56, 14}, {0, -54}, {-56, 14}};
    easel.Flat(facet(outline, 6), Rgb(0x560C2C)).Flat(facet(outline), Rgb(0xD81E48));
    easel.Flat(facet({{-32, 46}, {32, 46}, {56, 14}, {-56, 14}}), Rgb(0xFF6E86));
    easel.Flat(facet({{-24, 14}, {24, 14}, {0, -54}}), Rgb(0xFF4466));
    easel.Flat(facet({{-24, 14}, {24, 14}, {0, 46}}), Rgb(0xFFC0CA));
}

void PaintRays(Easel& easel)
{
    easel.Flat(Easel::Disc({0, 0}, 250), [](Vec2 p) {
        // Gives 14 beams to a turn. The factor must be a whole number, or a seam would show on the
        // left, where the angle jumps from pi to -pi.
        const float beam = SmoothStep(-0.25f, 0.25f, std::sin(std::atan2(p.y, p.x) * 14));
        const float reach = glm::length(p);
        // Within 90 pixels of the centre the gaps between beams fill in, and everything fades to
        // nothing at 250, the disc's own edge.
        return kWhite.WithAlpha(Lerp(beam * 0.55f, 1.0f, SmoothStep(90, 0, reach)) * SmoothStep(250, 20, reach));
    });
}

}  // namespace

Sprite HeavenSky()
{
    return Easel::Picture("heaven", kSkySize,
                          [](Easel& e) { PaintSky(e, Rgb(0xA6E4FF), Rgb(0x4FAEFA), Rgb(0x2468E8)); });
}

Sprite HellSky()
{
    return Easel::Picture("hell", kSkySize, [](Easel& e) { PaintSky(e, Rgb(0xFF7A20), Rgb(0x9E1A2E), Rgb(0x3C0826)); });
}

Sprite BannerSky()
{
    const auto paint = [](Easel& easel) {
        easel.Flat([](Vec2) { return -10.0f; },
                   [](Vec2 p) {
                       const Color heaven = Lerp(Rgb(0x2468E8), Rgb(0x6CC6FF), InverseLerp(0, -270, p.x));
                       const Color hell = Lerp(Rgb(0x6A1030), Rgb(0xF0601E), InverseLerp(0, 270, p.x));
                       // A border two pixels wide and slanted: it crosses x = -12 at the top edge
                       // (y = 29) and x = -32 at the bottom.
                       return Lerp(heaven, hell, SmoothStep(-1, 1, p.x + 22 - 0.35f * p.y));
                   });
    };
    return Easel::Picture("banner", {540, 58}, paint, 1);
}

Sprite Cloud()
{
    return Easel::Picture("cloud", {510, 300}, PaintCloud);
}

Sprite Flame()
{
    return Easel::Picture("flame", {220, 360}, PaintFlame);
}

Sprite Crag()
{
    return Easel::Picture("crag", {330, 640}, PaintCrag, 0.6f);
}

Sprite Coin()
{
    return Easel::Picture("coin", Vec2(132), PaintCoin, 1);
}

Sprite Gem()
{
    return Easel::Picture("gem", Vec2(132), PaintGem, 1);
}

Sprite Rays()
{
    return Easel::Picture("rays", Vec2(504), PaintRays);
}

Sprite Sparkle()
{
    return Easel::Picture(
        "sparkle", Vec2(64), [](Easel& e) { e.Flat(Easel::Star(4, 28, 7, 2), kWhite); }, 1);
}

Sprite Disc()
{
    return Easel::Picture(
        "disc", Vec2(120),
        [](Easel& e) {
            e.Flat(Easel::Disc({0, 0}, 58), kWhite);
        },
        1);
}

Sprite Ring()
{
    // Covers radii 46 to 58, so its outer edge matches that of Disc when one is laid over the
    // other.
    const auto paint = [](Easel& e) { e.Flat([](Vec2 p) { return std::abs(glm::length(p) - 52) - 6; }, kWhite); };
    return Easel::Picture("ring", Vec2(120), paint, 1);
}

Sprite Cross()
{
    const auto paint = [](Easel& e) {
        // Each pair is a stroke from the centre and its mirror image: first the upper V, then the
        // lower one.
        e.Flat(Easel::Pair(Easel::Limb({0, 0}, {20, 20}, 7, 7)), kWhite)
            .Flat(Easel::Pair(Easel::Limb({0, 0}, {20, -20}, 7, 7)), kWhite);
    };
    return Easel::Picture("cross", Vec2(64), paint, 1);
}

}  // namespace services::pictures
