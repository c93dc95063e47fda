/*
 * Paints the icons, mostly as stickers built from a few distance shapes. `Icon` gives them a
 * common size and resolution, and `Sign` adds the common white look for button faces. Each
 * painting function lists its layers from back to front. Sprites are shared by name, so whatever
 * changes a picture, such as a hue or a switch, also has to change its name.
 */
#include "game/art/ui/icons.h"

#include <algorithm>

#include "engine/render/sdf.h"

namespace game::art::ui {

using namespace engine;

namespace {

// With the resolution below this makes 210 texels a side, before the screen's texel density.
constexpr Vec2 kIconSize{140, 140};
/// Icons are often shown larger than their natural size.
constexpr float kCrisp = 1.5f;

Sprite Icon(const std::string& name, std::function<void(Brush&)> paint)
{
    return PaintedSprite(name, kIconSize, std::move(paint), kCrisp);
}

Sprite Sign(const std::string& name, Brush::Shape shape)
{
    // The painting may run after this call has returned, so it owns the shape.
    return Icon(name, [shape = std::move(shape)](Brush& brush) { brush.Outlined(shape, ColorsOf(Hue::White), 7); });
}

Brush::Shape Outline(std::vector<Vec2> corners, float rounding)
{
    // Corners are given without the rounding, which grows the outline: a tip at 76 with a rounding
    // of 6 ends at 82.
    return [corners = std::move(corners), rounding](Vec2 point) { return sdf2::Polygon(point, corners) - rounding; };
}

std::string NameOf(const char* icon, Hue hue)
{
    // The hue's number keeps the colours apart: value 2 makes "star2". Under a shared name, two
    // hues would share one bitmap.
    return icon + std::to_string(static_cast<int>(hue));
}

float KeyShape(Vec2 point)
{
    // The key is laid out along the x axis, bow on the left, and turned so that its bit end points
    // to the upper right.
    const Vec2 p = Unturned(point, 45);
    // The absolute value hollows the bow into a ring from 8.5 to 25.5 pixels.
    return std::min({std::abs(sdf2::Circle(p, {-24, 0}, 17)) - 8.5f, sdf2::Stroke(p, {-5, 0}, {42, 0}, 8, 8),
                     sdf2::Stroke(p, {40, 0}, {40, -19}, 6.4f, 6.4f), sdf2::Stroke(p, {21, 0}, {21, -16}, 5.8f, 5.8f)});
}

// The glove, its creases and its cuff share this tilt, or they would come apart.
constexpr float kHandTilt = 24;

float GloveShape(Vec2 point)
{
    const Vec2 p = Unturned(point, kHandTilt);
    float glove =
        sdf::Blend(sdf2::RoundRect(p, {16, -34}, {56, 48}, 40), sdf2::Stroke(p, {-22, 92}, {-22, -10}, 21, 21), 10);
    glove = sdf::Blend(glove, sdf2::Stroke(p, {-72, -6}, {-34, -52}, 19, 19), 8);
    // The folded fingers stand at x 10, 34 and 58, each 10 lower than the last. A small blend
    // keeps them distinct.
    for (const float finger : {0.0f, 1.0f, 2.0f}) {
        const float x = 10 + finger * 24;
        glove = sdf::Blend(glove, sdf2::Stroke(p, {x, 24 - finger * 10}, {x, -24}, 17, 17), 3);
    }
    return glove;
}

void PaintHand(Brush& brush)
{
    const StickerColors& white = ColorsOf(Hue::White);
    const auto tilted = [](const Brush::Shape& shape) {
        return [shape](Vec2 point) { return shape(Unturned(point, kHandTilt)); };
    };
    brush.Sticker(GloveShape, white, 8);
    for (const float gap : {0.0f, 1.0f, 2.0f}) {
        // The creases at -3, 23 and 49 fall between neighbouring fingers.
        const float x = gap * 26 - 3;
        brush.Fill(tilted(Line({x, 36 - gap * 8}, {x, 6 - gap * 4}, 2.6f)), white.Line);
    }
    // Painted after the glove, so that the cuff covers its lower end.
    brush.Sticker(tilted(Slab({16, -92}, {50, 16}, 14)), {white.Line, Rgb(0xF09A10), Rgb(0xFFD84A), Rgb(0xFFD84A)}, 8);
}

void PaintGem(Brush& brush)
{
    const Brush::Shape gem = Outline({{-28, 36}, {28, 36}, {54, 9}, {0, -50}, {-54, 9}}, 2);
    brush.Sticker(gem, {Rgb(0x6E0A2A), Rgb(0xC4123E), Rgb(0xFF4D68), Rgb(0xE0174A)})
        .Fill(Within(gem, [](Vec2 point) { return 9 - point.y; }), Rgb(0xFF8A9A), Rgb(0xFF6078))
        .Fill(Outline({{-24, 9}, {24, 9}, {0, -48}}, 0), Rgb(0xFF6C82), Rgb(0xFF3F63))
        .Fill(Outline({{-24, 9}, {-11, 38}, {11, 38}, {24, 9}}, 0), Rgb(0xFFDDE2), Rgb(0xFF9FAE))
        .Fill(Glint({-26, 24}, 18), kWhite);
}

}  // namespace

Sprite CoinIcon()
{
    return Icon("coin", [](Brush& brush) {
        brush.Sticker(Disc({0, 0}, 50), ColorsOf(Hue::Gold))
            .Fill(Disc({0, 3}, 35), Rgb(0xEE9408), Rgb(0xFFB81C))
            .Fill(StarShape({0, -1}, 28), Rgb(0xD57A06))
            .Fill(StarShape({0, 3}, 28), Rgb(0xFFFFD8), Rgb(0xFFE867));
    });
}

Sprite GemIcon()
{
    return Icon("gem", PaintGem);
}

Sprite KeyIcon()
{
    return Icon("key", [](Brush& brush) { brush.Sticker(KeyShape, ColorsOf(Hue::Gold), 5); });
}

Sprite KeySilhouette()
{
    // The same shape as the key icon, so the key fits its empty slot exactly.
    return Icon("key silhouette", [](Brush& brush) { brush.Fill(KeyShape, kWhite); });
}

Sprite StarIcon(Hue hue)
{
    return Icon(NameOf("star", hue), [hue](Brush& brush) {
        brush.Sticker(StarShape({0, 0}, 58), ColorsOf(hue), 5)
            .Fill(Line({-11, 20}, {-2, 40}, 4), kWhite.WithAlpha(0.7f));
    });
}

Sprite HeartIcon(Hue hue)
{
    return Icon(NameOf("heart", hue), [hue](Brush& brush) {
        // Half a heart, from the bottom tip up to a wide lobe. It reaches 5 pixels across the
        // axis, so the mirrored halves join.
        const auto lobe = [](Vec2 point) { return sdf2::Stroke(point, {0, -38}, {24, 18}, 8, 29); };
        brush.Sticker(Mirrored(lobe), ColorsOf(hue)).Fill(Arc({-24, 18}, 17, 4.5f, -40, 35), kWhite.WithAlpha(0.7f));
    });
}

Sprite VideoIcon()
{
    return Icon("video", [](Brush& brush) {
        const StickerColors& white = ColorsOf(Hue::White);
        brush.Outlined(Slab({0, 0}, {58, 46}, 18), white, 7);
        // The holes are centred on 3 instead of 0, as is the play sign, because the lip raises the
        // face.
        for (const float y : {-20.0f, 3.0f, 26.0f}) {
            brush.Fill(Mirrored(Slab({44, y}, {6, 6}, 3)), white.Line);
        }
        brush.Fill(Outline({{-11, 22}, {20, 3}, {-11, -16}}, 6), ColorsOf(Hue::Red).Top, ColorsOf(Hue::Red).Bottom);
    });
}

Sprite ArrowIcon(Hue hue)
{
    return PaintedSprite(NameOf("arrow", hue), {240, 200}, [hue](Brush& brush) {
        // A copy, because the hue's own line gives way to white.
        StickerColors colors = ColorsOf(hue);
        colors.Line = kWhite;
        brush.Sticker(Both(Slab({-26, 0}, {56, 24}, 14), Outline({{6, 52}, {76, 0}, {6, -52}}, 6)), colors, 8);
    });
}

Sprite RestartIcon()
{
    // The arc spans bearings 94 to 370, which leaves a gap at the upper right. The triangle sits
    // at its end, at bearing 10, and points clockwise.
    return Sign("restart", Both(Arc({0, -4}, 38, 11, 232, 138), Outline({{6, 56}, {38, 30}, {4, 12}}, 4)));
}

Sprite VibrationIcon(bool on)
{
    return Icon(on ? "vibration on" : "vibration off", [on](Brush& brush) {
        const StickerColors& white = ColorsOf(Hue::White);
        // The waves go under the phone, and the stroke that crosses it out goes over it.
        if (on) {
            brush.Outlined(Mirrored(Arc({0, 0}, 52, 6, 90, 26)), white, 6);
        }
        brush.Outlined(Slab({0, 0}, {27, 48}, 12), white, 7)
            .Fill(Slab({0, 6}, {16, 29}, 5), ColorsOf(Hue::Blue).Bottom);
        if (!on) {
            brush.Outlined(Line({-44, -42}, {44, 42}, 8), ColorsOf(Hue::Red), 5);
        }
    });
}

Sprite CheckIcon()
{
    // Both strokes share the corner {-12, -30}, so they join in one round bend.
    return Sign("check", Both(Line({-40, -2}, {-12, -30}, 15), Line({-12, -30}, {42, 32}, 15)));
}

Sprite CrossIcon()
{
    // Only the right arms are given; the mirror adds the left ones.
    return Sign("cross", Mirrored(Both(Line({0, 0}, {34, 34}, 15), Line({0, 0}, {34, -34}, 15))));
}

Sprite LockIcon()
{
    return Icon("lock", [](Brush& brush) {
        const StickerColors& white = ColorsOf(Hue::White);
        // The shackle comes first: its ends are at a height of about 13, below the body's top at
        // 16, and the body hides them.
        brush.Outlined(Arc({0, 22}, 26, 8, 0, 110), ColorsOf(Hue::Grey))
            .Outlined(Slab({0, -20}, {44, 36}, 14), white)
            .Fill(Both(Disc({0, -10}, 10), Line({0, -10}, {0, -32}, 5)), white.Line);
    });
}

Sprite NoConnectionIcon()
{
    return PaintedSprite("no connection", {320, 280}, [](Brush& brush) {
        constexpr Vec2 kSource{0, -80};
        brush.Sticker(Disc(kSource, 24), ColorsOf(Hue::Blue));
        // The arcs are 30 wide and 54 apart, which leaves 24 pixels for outlines and shadow. The
        // largest reaches a height of 113 of the available 140.
        for (const float radius : {70.0f, 124.0f, 178.0f}) {
            brush.Sticker(Arc(kSource, radius, 15, 0, 44), ColorsOf(Hue::Blue));
        }
        brush.Sticker(Disc({92, -62}, 46), ColorsOf(Hue::Red))
            .Fill(Both(Line({76, -75}, {108, -43}, 8), Line({76, -43}, {108, -75}, 8)), kWhite);
    });
}

Sprite Hand()
{
    return PaintedSprite("hand", {280, 300}, PaintHand);
}

Sprite TouchRing()
{
    return PaintedSprite("touch ring", {168, 168}, [](Brush& brush) {
        // The disc ends at 42 and the ring starts at 59, with a clear gap between.
        brush.Fill(Disc({0, 0}, 42), kWhite.WithAlpha(0.6f)).Fill(Arc({0, 0}, 64, 5, 0, 180), kWhite.WithAlpha(0.8f));
    });
}

}  // namespace game::art::ui
