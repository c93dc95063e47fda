/*
 * Lays out the row of three colour cards and keeps the card that is due pulsing. AddGuides puts a
 * tray, the cards and two arrows under the canvas, and stores the cards in the guide manager in
 * colour order, so that the manager's current image can pick out the due one. Breathe reads that
 * current image each time it runs and holds no state of its own. FollowGuide runs it again after
 * each paint, so it needs the guide that AddGuides returned, with its cards in place.
 */
#include <string>

#include "engine/motion/tween.h"
#include "game/art/ui/icons.h"
#include "game/art/ui/skin.h"
#include "game/minigames/cube_painting/scene/pieces.h"

namespace game::cube_painting {
namespace {

using namespace engine;
namespace ui = art::ui;

/// Above the banner, under the thumb.
constexpr Placement kRowPlace{.At = anchor::kBottom, .Offset = {0, 240}, .Size = {700, 190}};
constexpr float kCardSpacing = 230;
constexpr Vec2 kCardSize{160, 160};
constexpr Vec2 kSwatchSize{118, 118};
constexpr Vec2 kCheckOffset{58, -58};
constexpr float kCheckScale = 0.5f;
constexpr float kArrowScale = 0.42f;

// The frame of the colour due is gold, those still to come are faint, and those painted are pale blue with a tick.
constexpr Color kDueFrame = Rgb(0xFFD84A);
constexpr Color kPastFrame = Rgb(0xC8D4FF);
constexpr Color kComingFrame = Rgb(0xFFFFFF, 0.7f);
constexpr Color kComingSwatch{0.7f, 0.72f, 0.85f, 0.75f};

/// The due card breathes, so that the eye goes to it.
constexpr float kBreath = 1.07f;
constexpr float kBreathSeconds = 0.6f;

/// A square of wet paint with a shine on it.
Sprite Swatch(Color paint)
{
    // The channels go into the name so that different paints get different names. They are floats,
    // which to_string writes with six decimals: 0.5 becomes 0.500000.
    const std::string name =
        "cube painting/swatch " + std::to_string(paint.r) + std::to_string(paint.g) + std::to_string(paint.b);
    return ui::PaintedSprite(name, kSwatchSize, [paint](ui::Brush& brush) {
        brush.Outlined(
            ui::Slab({0, 0}, {44, 44}, 16),
            {.Line = paint.Shaded(0.55f), .Lip = paint.Shaded(0.8f), .Top = paint, .Bottom = paint.Shaded(0.9f)});
        brush.Fill(ui::Oval({-18, 20}, {14, 8}), kWhite.WithAlpha(0.75f), 3);
    });
}

GuideImage& AddCard(Node& row, const PictureLayout& picture, CubeColors color)
{
    const int index = static_cast<int>(color);
    const bool isDue = index == 0;
    // The middle card sits at the row's centre: indices 0, 1 and 2 give offsets of -230, 0 and
    // 230.
    Image& frame = AddImage(row, "Guide" + std::to_string(index), ui::Plate(40),
                            {.Offset = {kCardSpacing * static_cast<float>(index - 1), 0}, .Size = kCardSize},
                            isDue ? kDueFrame : kComingFrame);
    GuideImage& card = frame.Node().Add<GuideImage>();
    card.Active = kDueFrame;
    card.DeActiveColor = kPastFrame;
    card.InnerImage = AddImage(frame.Node(), "Swatch", Swatch(PaintOf(picture, color)), {.Size = kSwatchSize},
                               isDue ? kWhite : kComingSwatch);
    Node& check =
        ui::AddPicture(frame.Node(), "CheckMark", ui::RoundFace(ui::Hue::Green), kCheckOffset, kCheckScale).Node();
    ui::AddPicture(check, "Tick", ui::CheckIcon(), {}, 0.8f);
    // Hidden until the colour is painted; the tick hangs under this node, so the card needs only
    // the one reference.
    card.CheckMarkNode = check.SetActive(false);
    return card;
}

// Stops and resets all cards before starting one, because the card that was breathing may be
// caught mid-swell, at 1.04 say, and would stay that size.
void Breathe(const GuideImageManager& guide)
{
    for (const Ref<GuideImage>& card : guide.GuideImages) {
        Node& node = card->Node();
        Tween::CancelAll(node);
        node.SetLocalScale(1);
    }
    Node& due = guide.CurrentImage().Node();
    Tween::Scale(due, Vec3(kBreath), kBreathSeconds).Eased(Ease::InOutSine).PingPong();
}

}  // namespace

GuideImageManager& AddGuides(Node& canvas, const PictureLayout& picture)
{
    Node& row = AddElement(canvas, "Guides", kRowPlace);
    AddImage(row, "Tray", ui::Pill(ui::Hue::Blue), {.Size = kRowPlace.Size});
    GuideImageManager& guide = row.Add<GuideImageManager>();
    // The order matters: a card's place in the list has to equal its colour's number, since the
    // guide's index is read as a colour.
    for (const CubeColors color : {CubeColors::First, CubeColors::Second, CubeColors::Third}) {
        guide.GuideImages.emplace_back(AddCard(row, picture, color));
    }
    // Halfway between neighbouring cards, at -115 and 115.
    for (const float side : {-1.0f, 1.0f}) {
        ui::AddPicture(row, "Arrow", ui::ArrowIcon(ui::Hue::White), {side * kCardSpacing / 2, 0}, kArrowScale);
    }
    // Comes after the loop because it looks up the current card, which must already be in the
    // list.
    Breathe(guide);
    return guide;
}

/// Moves the breathing on to the card that is due now.
void FollowGuide(GuideImageManager& guide, CubePaintController& board)
{
    // Guide and board are held by reference, so both must outlive the handler. The guide must have
    // moved to its next card before this runs, or the old card would go on breathing.
    board.ColorPainted.Add(&guide, [&guide, &board](CubeColors /*color*/) {
        // Nothing is due after the last colour, so its card is brought back to plain size and left
        // still.
        if (board.IsGameFinished()) {
            Tween::CancelAll(guide.CurrentImage().Node());
            guide.CurrentImage().Node().SetLocalScale(1);
            return;
        }
        Breathe(guide);
    });
}

}  // namespace game::cube_painting
