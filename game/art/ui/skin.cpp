/*
 * Paints the flat frames, round faces and buttons from signed-distance shapes and a colour set per
 * hue. Each frame function hands PaintedSprite a name, a size and a painting function, and all but
 * the round face then go through Sliced, which sets the borders that keep corners unstretched. The
 * two button builders put an icon or a caption on such a face and derive their measures from the
 * placement, so a button keeps its proportions at any size.
 */
#include "game/art/ui/skin.h"

#include <array>

#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "game/art/ui/text_styles.h"

namespace game::art::ui {

using namespace engine;

namespace {

/// By Hue.
constexpr std::array<StickerColors, 8> kHues{{
    {Rgb(0x2E2470), Rgb(0xC5CDF2), Rgb(0xFFFFFF), Rgb(0xEEF0FF)},
    {Rgb(0x1D2F8A), Rgb(0x1470D8), Rgb(0x66D8FF), Rgb(0x2A9CFA)},
    {Rgb(0x11582E), Rgb(0x229A34), Rgb(0xA4F04C), Rgb(0x46CC38)},
    {Rgb(0x8A4208), Rgb(0xF08F0C), Rgb(0xFFF07A), Rgb(0xFFC01E)},
    {Rgb(0x5C0A28), Rgb(0xB8143E), Rgb(0xFF8060), Rgb(0xF0304C)},
    {Rgb(0x34145E), Rgb(0x6A34C0), Rgb(0xC890FF), Rgb(0x9658F0)},
    {Rgb(0x24061C), Rgb(0x3C1440), Rgb(0x6E3474), Rgb(0x4C1E56)},
    {Rgb(0x3A3864), Rgb(0x7C7EAC), Rgb(0xC8CAE6), Rgb(0xA2A4CC)},
}};

// The translucent highlight that buttons, ribbons and round faces share; being see-through, it
// suits each hue.
constexpr Color kSheen = kWhite.WithAlpha(0.3f);

// Gives each hue its own sprite name: "pill" in Gold becomes "pill3". Panel joins two of these, as
// in "panel3/0", because its picture depends on both hues.
std::string NameOf(const char* frame, Hue hue)
{
    return frame + std::to_string(static_cast<int>(hue));
}

// The borders must leave a strip in the middle to stretch. Pill, for one, is 140 by 120 with
// borders of 64 and 59, which leaves 12 by 2.
Sprite Sliced(Sprite sprite, float sides, float topAndBottom)
{
    sprite.Border = {sides, topAndBottom, sides, topAndBottom};
    return sprite;
}

}  // namespace

// The table follows the order of Hue, so a new hue needs a row at the same position; at() throws
// for a value beyond the last row.
const StickerColors& ColorsOf(Hue hue)
{
    return kHues.at(static_cast<std::size_t>(hue));
}

Sprite Pill(Hue hue)
{
    const auto paint = [hue](Brush& brush) { brush.Sticker(Slab({0, 0}, {50, 40}, 40), ColorsOf(hue)); };
    return Sliced(PaintedSprite(NameOf("pill", hue), {140, 120}, paint), 64, 59);
}

Sprite Panel(Hue rim, Hue face)
{
    const auto paint = [rim, face](Brush& brush) {
        // The layers go from the outside in, each covering the middle of the one before. The last
        // slab ends at the same bottom as the one under it but 8 lower at the top, so a band of
        // the face's lip shows along the upper edge.
        const StickerColors& inner = ColorsOf(face);
        brush.Sticker(Slab({0, 0}, {116, 116}, 76), ColorsOf(rim), 8)
            .Fill(Slab({0, 3}, {97, 94}, 58), ColorsOf(rim).Lip)
            .Fill(Slab({0, 3}, {93, 90}, 54), inner.Lip)
            .Fill(Slab({0, -1}, {93, 86}, 54), inner.Top, inner.Bottom);
    };
    return Sliced(PaintedSprite(NameOf("panel", rim) + NameOf("/", face), {290, 290}, paint), 110, 110);
}

Sprite ButtonFace(Hue hue)
{
    const auto paint = [hue](Brush& brush) {
        const StickerColors& colors = ColorsOf(hue);
        // The body is painted in the lip colour alone. The face above it shares its top edge, 8 +
        // 64 = 72, but ends at -56 instead of -72, so 16 pixels of lip stay visible below.
        brush.Sticker(Slab({0, 0}, {80, 72}, 46), {colors.Line, colors.Lip, colors.Lip, colors.Lip})
            .Fill(Slab({0, 8}, {80, 64}, 46), colors.Top, colors.Bottom)
            .Fill(Slab({0, 42}, {62, 21}, 21), kSheen);
    };
    return Sliced(PaintedSprite(NameOf("button", hue), {200, 190}, paint), 76, 90);
}

Sprite Ribbon(Hue hue)
{
    const auto paint = [hue](Brush& brush) {
        const StickerColors& colors = ColorsOf(hue);
        const std::vector<Vec2> outline{{60, 26}, {166, 26}, {136, -26}, {166, -78}, {60, -78}};
        // Subtracting 6 from the distance grows the polygon by 6 and rounds its outer corners.
        const auto tail = [&](Vec2 point) { return sdf2::Polygon(point, outline) - 6; };
        // The tails come first so that the band covers their inner ends, which start at 60 while
        // the band reaches 104.
        brush.Sticker(Mirrored(tail), {colors.Line, colors.Lip.Shaded(0.8f), colors.Bottom, colors.Lip})
            .Sticker(Slab({0, 18}, {104, 72}, 24), colors)
            .Fill(Slab({0, 72}, {88, 7}, 7), kSheen);
    };
    return Sliced(PaintedSprite(NameOf("ribbon", hue), {380, 220}, paint), 160, 109);
}

Sprite Slot()
{
    const auto paint = [](Brush& brush) {
        const Brush::Shape well = Slab({0, 0}, {46, 46}, 30);
        brush.Fill(well, Rgb(0x20145A, 0.45f))
            .Fill([&](Vec2 point) { return std::abs(well(point)) - 2.4f; }, kWhite.WithAlpha(0.65f));
    };
    return Sliced(PaintedSprite("slot", {112, 112}, paint), 44, 44);
}

Sprite Plate(int radius)
{
    const auto rounding = static_cast<float>(radius);
    // For a radius of 20 the slab is 44 across in a picture of 46, which leaves one pixel on each
    // side for a smooth edge.
    const auto paint = [rounding](Brush& brush) { brush.Fill(Slab({0, 0}, Vec2(rounding + 2), rounding), kWhite); };
    return Sliced(PaintedSprite("plate" + std::to_string(radius), Vec2(2 * rounding + 6), paint), rounding + 2,
                  rounding + 2);
}

// Not sliced, since a circle has no straight part to stretch; it is scaled as a whole.
Sprite RoundFace(Hue hue)
{
    return PaintedSprite(
        NameOf("round", hue), {132, 132},
        [hue](Brush& brush) {
            brush.Sticker(Disc({0, 0}, 48), ColorsOf(hue), 5).Fill(Arc({0, 0}, 38, 4, -35, 28), kSheen);
        },
        1.5f);
}

Button& AddTextButton(Node& parent, std::string name, std::string caption, Hue hue, const Placement& placement,
                      const Sprite& icon)
{
    // Icon, caption and text size all follow from the placement's height, so it has to be given
    // here. At 190 the icon is about 118 high, the text size is 76 and both are lifted by 9.5, to
    // sit on the face and not on the lip.
    Button& button = AddButton(parent, std::move(name), ButtonFace(hue), placement);
    const float height = placement.Size.y;
    const float lift = height * 0.05f;
    const float iconRoom = icon.Picture ? height * 0.74f : 0;
    if (icon.Picture) {
        const Vec2 size = icon.Size * (height * 0.62f / icon.Size.y);
        AddImage(button.Node(), "Icon", icon, {.At = anchor::kLeft, .Offset = {height * 0.6f, lift}, .Size = size});
    }
    // The caption fills the button less its margins. With an icon it also gives up the icon's room
    // and moves right by half of it, which keeps it centred in what is left.
    AddLabel(button.Node(), "Caption", std::move(caption), CaptionStyle(ColorsOf(hue).Line, height * 0.4f),
             {.At = anchor::kFill, .Offset = {iconRoom / 2, lift}, .Size = {-height * 0.55f - iconRoom, 0}});
    return button;
}

Button& AddIconButton(Node& parent, std::string name, const Sprite& icon, Hue hue, const Placement& placement)
{
    const Sprite face = RoundFace(hue);
    Button& button = AddButton(parent, std::move(name), face, placement);
    // A placement without a width falls back to the face's own, so the icon still gets a size:
    // about 82 wide on a button of 132.
    const float diameter = placement.Size.x > 0 ? placement.Size.x : face.Size.x;
    if (icon.Picture) {
        AddPicture(button.Node(), "Icon", icon, {0, diameter * 0.02f}, diameter * 0.62f / icon.Size.x);
    }
    return button;
}

Image& AddPicture(Node& parent, std::string name, const Sprite& sprite, Vec2 offset, float scale, Color tint)
{
    return AddImage(parent, std::move(name), sprite, {.Offset = offset, .Size = sprite.Size * scale}, tint);
}

}  // namespace game::art::ui
