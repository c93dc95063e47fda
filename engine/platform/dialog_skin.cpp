/*
 * Builds the cards and buttons of dialogs from one kind of picture, a white rounded square that is
 * sliced so that its corners keep their size. SoftSquare paints it, Rounded asks for a nearly
 * sharp edge, and the two Add functions stack tinted copies of it as child nodes.
 */
#include "engine/platform/dialog_skin.h"

#include <fmt/core.h>

#include "engine/render/painter.h"
#include "engine/ui/label.h"

namespace engine::dialog_skin {
namespace {

constexpr int kCardRadius = 64;
constexpr int kShadowBlur = 56;
constexpr Color kShadow = Rgb(0x140A3C, 0.45f);
constexpr int kButtonRadius = 44;
constexpr float kLipHeight = 12;

/// A sliced square with round corners whose edge fades over `blur` pixels.
Sprite SoftSquare(int radius, int blur)
{
    constexpr int kStretchedMiddle = 4;
    // Leaves a margin of `blur` on each side for the fade. For the card's shadow, 2 * (64 + 56) +
    // 4 = 244 pixels, with slice borders of 120 around a middle of 4 that stretches.
    const int side = 2 * (radius + blur) + kStretchedMiddle;
    const auto paint = [=] {
        const auto shape = [=](Vec2 p) { return sdf2::RoundRect(p, {0, 0}, Vec2(side / 2 - blur), radius); };
        return Painter(side, side).Fill(shape, kWhite, blur).Finish();
    };
    return {Texture::Named(fmt::format("dialog/square {} {}", radius, blur), paint), Vec2(side), Vec4(radius + blur)};
}

}  // namespace

Sprite Rounded(int radius)
{
    return SoftSquare(radius, 1);
}

Node& AddCard(Node& parent, std::string name, const Placement& placement, Color color)
{
    Node& card = AddElement(parent, std::move(name), placement);
    // The extra size equals the picture's margins, 56 on each side, so the shadow's shape matches
    // the card and only its fade reaches beyond.
    AddImage(card, "Shadow", SoftSquare(kCardRadius, kShadowBlur),
             {.At = anchor::kFill, .Offset = {0, -20}, .Size = Vec2(2 * kShadowBlur)}, kShadow);
    AddImage(card, "Lip", Rounded(kCardRadius), {.At = anchor::kFill, .Offset = {0, -kLipHeight}},
             color * Rgb(0xB4C4F4));
    AddImage(card, "Face", Rounded(kCardRadius), kFillParent, color);
    return card;
}

Button& AddTextButton(Node& parent, std::string name, std::string text, Color color, const Placement& placement)
{
    const Color dark = color.Shaded(0.66f);
    Button& button = AddButton(parent, std::move(name), Rounded(kButtonRadius), placement);
    button.Node().Get<Image>().Tint = dark;

    // Raising the face by half of what its height loses keeps the top edges level and bares 12
    // units of the dark button below as the lip.
    const Placement raised{.At = anchor::kFill, .Offset = {0, kLipHeight / 2}, .Size = {0, -kLipHeight}};
    Node& face = AddImage(button.Node(), "Face", Rounded(kButtonRadius), raised, color).Node();
    AddImage(face, "Gloss", Rounded(kButtonRadius / 2),
             {.At = {{0, 0.5f}, {1, 1}}, .Offset = {0, -3}, .Size = {-44, -14}}, kWhite.WithAlpha(0.2f));
    // The text size is 0.4 of the placement's height, 40 for a button of 100, so the placement
    // needs a real height rather than a stretch with a size of 0.
    const TextStyle style{
        .Size = placement.Size.y * 0.4f, .OutlineColor = dark, .Outline = 0.08f, .Lip = 0.04f, .ShrinksToFit = true};
    AddLabel(face, "Text", std::move(text), style, {.At = anchor::kFill, .Size = {-60, 0}});
    return button;
}

}  // namespace engine::dialog_skin
