/*
 * Paints a cartoon picture for each kind of reward item, and a wrapped present for when there is
 * no item. A paint function chains shapes onto the Brush it is given, in coordinates whose y grows
 * upwards. A table pairs these functions with display names in the order of SlotItem's
 * alternatives, so the index of the variant selects the row. PictureOfReward then passes the
 * chosen function and a key built from the name to PaintedSprite.
 */
#include "game/screens/reward_progress/reward_pictures.h"

#include "engine/render/sdf.h"
#include "game/art/ui/skin.h"

namespace game {

using namespace engine;
using namespace art::ui;

namespace {

constexpr float kLine = 9;
// Partly transparent, so that the colour beneath still shows through the highlight.
constexpr Color kShine = kWhite.WithAlpha(0.55f);

// Subtracting from a signed distance moves the edge outwards, so the shape ends up larger than its
// corners by `rounding` and its corners turn round. The cape's lowest corner at -122 with a
// rounding of 12 reaches down to -134. The corners are moved into the closure because the brush
// calls it after this function has returned.
Brush::Shape Polygon(std::vector<Vec2> corners, float rounding)
{
    return [corners = std::move(corners), rounding](Vec2 point) { return sdf2::Polygon(point, corners) - rounding; };
}

void PaintGlove(Brush& brush)
{
    brush.Sticker(Slab({10, 40}, {100, 104}, 86), ColorsOf(Hue::Red), kLine)
        .Outlined(Line({-96, 20}, {-56, -32}, 40), ColorsOf(Hue::Red), kLine)
        .Sticker(Slab({10, -98}, {78, 40}, 18), ColorsOf(Hue::White), kLine)
        .Fill(StarShape({10, -98}, 26), ColorsOf(Hue::Gold).Bottom)
        .Fill(Arc({10, 50}, 70, 9, 25, 30), kShine);
}

void PaintHeadband(Brush& brush)
{
    brush.Sticker(Line({92, 30}, {136, -84}, 20), ColorsOf(Hue::Red), kLine)
        .Sticker(Line({92, 30}, {76, -104}, 20), ColorsOf(Hue::Red), kLine)
        .Sticker(Arc({-22, 290}, 250, 42, 180, 20), ColorsOf(Hue::Red), kLine)
        .Outlined(Disc({98, 52}, 30), ColorsOf(Hue::Red), kLine)
        .Outlined(Slab({-26, 40}, {52, 30}, 14), ColorsOf(Hue::White), kLine)
        .Fill(StarShape({-26, 40}, 24), ColorsOf(Hue::Gold).Bottom);
}

void PaintBoot(Brush& brush)
{
    // Leg and foot are joined into one shape before painting, so the line runs round the whole
    // boot and does not cut across the ankle.
    brush.Sticker(Both(Slab({-44, 16}, {58, 112}, 24), Slab({14, -56}, {116, 50}, 48)), ColorsOf(Hue::Blue), kLine)
        .Outlined(Slab({14, -106}, {120, 16}, 14), ColorsOf(Hue::White), kLine)
        .Outlined(Slab({-44, 118}, {66, 20}, 14), ColorsOf(Hue::White), kLine);
    for (const float height : {66.0f, 32.0f, -2.0f}) {
        brush.Fill(Line({-30, height}, {6, height}, 7), kWhite);
    }
}

void PaintCape(Brush& brush)
{
    // Listed in order round the edge, from the narrow neck at the top to the wide, scalloped hem.
    // Keep that order when moving a corner, or the edges will cross.
    const Brush::Shape cloth =
        Polygon({{-44, 100}, {44, 100}, {126, -100}, {60, -122}, {0, -104}, {-60, -122}, {-126, -100}}, 12);
    brush.Sticker(cloth, ColorsOf(Hue::Purple), kLine)
        .Fill(Mirrored(Line({34, 40}, {62, -104}, 4)), ColorsOf(Hue::Purple).Lip)
        .Outlined(Arc({0, 190}, 84, 22, 180, 42), ColorsOf(Hue::White), kLine)
        .Outlined(StarShape({0, 84}, 36), ColorsOf(Hue::Gold), kLine);
}

void PaintBelt(Brush& brush)
{
    brush.Sticker(Slab({0, 0}, {152, 46}, 30), ColorsOf(Hue::Green), kLine)
        .Outlined(Mirrored(Disc({116, 0}, 20)), ColorsOf(Hue::Gold), kLine)
        .Sticker(Disc({0, 0}, 80), ColorsOf(Hue::Gold), kLine)
        .Outlined(StarShape({0, -2}, 50), ColorsOf(Hue::Red), kLine);
}

void PaintSunglasses(Brush& brush)
{
    // Two mirrored rims and the bar across them become one shape, which gives the frame a single
    // outline.
    const Brush::Shape frame = Both(Mirrored(Slab({82, -4}, {68, 58}, 46)), Slab({0, 38}, {152, 14}, 12));
    brush.Sticker(frame, ColorsOf(Hue::Gold), kLine)
        .Outlined(Mirrored(Slab({82, -4}, {48, 38}, 32)), ColorsOf(Hue::Night));
    // Placed lens by lens and not with Mirrored, so that both glints slant the same way, as if lit
    // from one side: the left one runs from x -106 to -80, the right one from 58 to 84.
    for (const float lens : {-82.0f, 82.0f}) {
        brush.Fill(Line({lens - 24, -10}, {lens + 2, 18}, 7), kShine);
    }
}

void PaintNecklace(Brush& brush)
{
    // Works from the ends of the string down to the middle. Pearl 5 is at 135 degrees, about (79,
    // 118), with radius 21; pearl 0 is at 0 degrees, (0, -60), with radius 26. Mirrored supplies
    // the other half, and pearl 0, lying on the axis, coincides with its own reflection.
    for (int pearl = 5; pearl >= 0; --pearl) {
        const float degrees = 27.0f * static_cast<float>(pearl);
        const Vec2 place{112 * SinDegrees(degrees), 44 - 104 * CosDegrees(degrees)};
        brush.Outlined(Mirrored(Disc(place, 26 - static_cast<float>(pearl))), ColorsOf(Hue::White), 7);
    }
    brush.Sticker(Oval({0, -108}, {32, 40}), ColorsOf(Hue::Red), kLine).Fill(Glint({-10, -94}, 22), kWhite);
}

void PaintPresent(Brush& brush)
{
    brush.Sticker(Slab({0, -50}, {108, 88}, 20), ColorsOf(Hue::Purple), kLine)
        .Outlined(Mirrored(Oval({50, 108}, {46, 30})), ColorsOf(Hue::Gold), kLine)
        .Sticker(Slab({0, 48}, {128, 32}, 16), ColorsOf(Hue::Purple), kLine)
        .Outlined(Slab({0, -20}, {22, 120}, 12), ColorsOf(Hue::Gold), kLine);
}

// A plain function pointer lets the table be constexpr. The name is shown to the player and is
// also part of the sprite's key, so changing it changes both.
struct Painting {
    const char* Name;
    void (*Paint)(Brush&);
};

/// In the order of the slots in a SlotItem; there is one item for each.
constexpr Painting kItems[] = {{"Boxing Glove", PaintGlove},     {"Fighter's Band", PaintHeadband},
                               {"Boxing Boot", PaintBoot},       {"Cape", PaintCape},
                               {"Champion's Belt", PaintBelt},   {"Sunglasses", PaintSunglasses},
                               {"Pearl Necklace", PaintNecklace}};
// Catches a slot added to SlotItem without a painting, which would make the lookup below run off
// the table. It compares the counts alone: two rows in the wrong order still compile.
static_assert(std::size(kItems) == std::variant_size_v<SlotItem>);
constexpr Painting kPresent{"Surprise", PaintPresent};

}  // namespace

RewardPicture PictureOfReward(const std::optional<SlotItem>& item)
{
    // An item holding the fourth alternative has index 3 and gives "Cape", whatever the value
    // inside it.
    const Painting& painting = item ? kItems[item->index()] : kPresent;
    return {painting.Name, PaintedSprite(std::string("reward ") + painting.Name, {360, 360}, painting.Paint)};
}

}  // namespace game
