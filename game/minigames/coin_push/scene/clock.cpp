/*
 * Builds the round timer below the HUD, with a pill for each kind of coin beside it. The dial and
 * the seconds are handed to the manager's UI and not touched here again, while each pill refreshes
 * itself when the hole counts a coin of its kind. The hole has to be on the manager before the
 * clock is built, because the pills subscribe to it at once.
 */
#include "engine/motion/tween.h"
#include "game/art/ui/decor.h"
#include "game/art/ui/icons.h"
#include "game/art/ui/skin.h"
#include "game/art/ui/text_styles.h"
#include "game/minigames/coin_push/scene/pieces.h"

namespace game::coin_push {
namespace {

using engine::Vec2;
namespace ui = art::ui;

/// Just below the HUD's band, in the middle; the two counts stand either side of it.
constexpr engine::Placement kClockPlace{.At = engine::anchor::kTop, .Offset = {0, -515}, .Size = {220, 220}};
constexpr float kDialScale = 0.78f;
constexpr float kFaceScale = 0.72f;
constexpr float kSecondsSize = 66;
// A pill is 250 wide, so its inner edge lies 320 - 125 = 195 from the middle, clear of the clock's
// half width of 110.
constexpr float kCountOffset = 320;
constexpr Vec2 kCountSize{250, 96};
constexpr float kIconScale = 0.62f;
constexpr float kPop = 1.25f;
constexpr float kPopSeconds = 0.18f;

// The scale is set outright, not multiplied, so coins in quick succession do not swell the node
// further. The node has to rest at scale 1, where the tween ends.
void Pop(engine::Node& node)
{
    node.SetLocalScale(kPop);
    engine::Tween::Scale(node, engine::Vec3(1), kPopSeconds).Eased(engine::Ease::OutQuad);
}

/// How many coins of a kind are on their way to the next twenty.
void AddCount(engine::Node& clock, CoinPushManager& manager, CollectableType kind, float side, bool inHeaven)
{
    const bool isHeaven = kind == CollectableType::Heaven;
    engine::Node& count = AddElement(clock, isHeaven ? "HeavenCount" : "HellCount",
                                     {.Offset = {side * kCountOffset, 0}, .Size = kCountSize});
    AddImage(count, "Back", ui::Pill(inHeaven ? ui::Hue::White : ui::Hue::Purple), {.Size = kCountSize});
    ui::AddPicture(count, "Icon", isHeaven ? ui::CoinIcon() : ui::GemIcon(), {-kCountSize.x / 2 + 10, 2}, kIconScale);
    engine::Label& text = AddLabel(count, "Text", "0/20", ui::CaptionStyle(ui::InkOf(inHeaven), 56),
                                   {.Offset = {22, 2}, .Size = {190, 90}});
    const engine::Ref<BonusHoleArea> hole = manager.HoleArea;
    manager.HoleArea->Counted.Add(&count, [&count, &text, hole, kind](const Collectable& coin) {
        if (coin.Type == kind) {
            const int counted = kind == CollectableType::Heaven ? hole->HeavenCount() : hole->HellCount();
            // The hole raises the event after adding the coin and before any reset, so a count of
            // 7 shows as 7/20, and the twentieth coin gives 20 % 20 = 0, shown as 0/20.
            text.Text = std::to_string(counted % BonusHoleArea::kCoinsPerPayment) + "/20";
            Pop(count);
        }
    });
}

}  // namespace

void AddClock(engine::Node& canvas, CoinPushManager& manager, const Twin& twin)
{
    engine::Node& clock = AddElement(canvas, "Clock", kClockPlace);
    ui::AddPicture(clock, "Back", ui::RoundFace(twin.IsHeaven ? ui::Hue::White : ui::Hue::Night), {}, kFaceScale);
    ui::AddPicture(clock, "Track", ui::Dial(), {}, kDialScale,
                   twin.IsHeaven ? engine::Rgb(0x2A3C9C) : engine::Rgb(0x30102E));
    // Has the picture and scale of the track, so the track shows wherever the radial fill leaves
    // the dial open.
    engine::Image& dial = ui::AddPicture(clock, "Timer", ui::Dial(), {}, kDialScale,
                                         twin.IsHeaven ? engine::Rgb(0xFFC62E) : engine::Rgb(0xFF8424));
    dial.Fill = engine::FillMode::Radial;
    // The cast drops the fraction: 59.9 seconds remaining would start the text from 59.
    engine::Label& seconds =
        AddLabel(clock, "TimerText", BonusGameUI::TextFor(static_cast<int>(manager.TimeRemaining)),
                 ui::TitleStyle(twin.IsHeaven, kSecondsSize), {.Offset = {0, 4}, .Size = {200, 110}});
    manager.UI.Timer = dial;
    manager.UI.TimerText = seconds;
    AddCount(clock, manager, CollectableType::Heaven, -1, twin.IsHeaven);
    AddCount(clock, manager, CollectableType::Hell, 1, twin.IsHeaven);
}

}  // namespace game::coin_push
