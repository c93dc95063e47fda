/*
 * Builds one table's canvas: a touch area for the stick, a glowing button for each kind of wing,
 * and a progress readout. AddControls ties the level and the UI behaviour to each other, then has
 * the helpers fill the UI's lists and the readout. After that the parts run on signals: the glows
 * follow the UI's pressed and closed triggers, and the readout follows the level's CountChanged.
 * The stick is returned so that the hose can be steered by it.
 */
#include <cmath>
#include <string>

#include "engine/motion/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "game/art/palette.h"
#include "game/art/ui/decor.h"
#include "game/art/ui/mascots.h"
#include "game/art/ui/skin.h"
#include "game/art/ui/text_styles.h"
#include "game/face/layers.h"
#include "game/minigames/wing_sort/scene/pieces.h"

namespace game::wing_sort {
namespace {

using namespace engine;
using art::ui::Hue;

/// The heaven button stands under the heaven bin, on the right; the hell button on the left.
constexpr Vec2 kButtonSize{270, 270};
constexpr float kButtonX = 300;
constexpr float kButtonY = 265;
constexpr float kIconScale = 1.25f;
constexpr float kHighlightScale = 2.3f;
constexpr float kLitScale = 1.15f;
constexpr float kDimScale = 0.7f;
constexpr float kBreathSeconds = 0.8f;
/// Between the two buttons, clear of the titles that come and go under the HUD.
constexpr Vec2 kReadoutPlace{0, 265};
// As wide as the gap between the buttons: their inner edges lie at 300 - 270 / 2 = 165 from the
// middle, which is half of 330. Widening this, or moving the buttons inwards, makes them overlap.
constexpr Vec2 kReadoutSize{330, 100};
constexpr Vec2 kBarInset{16, 16};
constexpr float kReadoutText = 44;

struct Kind {
    int Index;
    bool IsHeaven;
    Color Colour;
};

constexpr Kind kAngelWings{0, true, art::colors::kLemon};
constexpr Kind kDevilWings{1, false, art::colors::kImpRed};

// Shared by a button and its highlight, so that the two stay concentric when the layout changes.
Placement PlaceOf(const Kind& kind)
{
    return {.At = anchor::kBottom, .Offset = {kind.IsHeaven ? kButtonX : -kButtonX, kButtonY}, .Size = kButtonSize};
}

/// A glow behind a button: it swells and breathes while its kind is chosen, and shrinks and dims while not.
Animator& AddHighlight(Node& canvas, const Kind& kind)
{
    Node& node = AddElement(canvas, "Highlight", PlaceOf(kind));
    Image& glow = art::ui::AddPicture(node, "Glow", art::ui::Glow(), {}, kHighlightScale, kind.Colour);
    auto& animator = node.Add<Animator>();
    // The same colour at zero alpha, so that only the opacity differs between the dim and lit
    // states, not the hue.
    const Color dim = kind.Colour.WithAlpha(0);
    const Color lit = kind.Colour;
    // Rest and the closed state hold the same pose, invisible at 0.7. The pressed loop starts and
    // ends at 1.15 and peaks at 1.15 * 1.1 = 1.265 after 0.8 of its 1.6 seconds, so it repeats
    // without a jump.
    animator.AddState("Rest", Clip().Tint(glow, glow.Tint, {{0, dim}}).Scale(node, {{0, kDimScale}}))
        .AddTriggeredState(
            WingSortUIBehaviour::kPressed,
            Clip(2 * kBreathSeconds)
                .Tint(glow, glow.Tint, {{0, lit}})
                .Scale(node, {{0, kLitScale}, {kBreathSeconds, kLitScale * 1.1f}, {2 * kBreathSeconds, kLitScale}})
                .Loop())
        .AddTriggeredState(WingSortUIBehaviour::kClosed,
                           Clip().Tint(glow, glow.Tint, {{0, dim}}).Scale(node, {{0, kDimScale}}));
    return animator;
}

// Appends one entry to each of the UI's three lists, so that one index means the same kind in all
// of them. The highlight goes into the canvas before the button, which keeps it behind.
void AddKindButton(Node& canvas, WingSortUIBehaviour& ui, const Kind& kind)
{
    ui._greenCircles.emplace_back(AddHighlight(canvas, kind));
    Button& button =
        art::ui::AddIconButton(canvas, kind.IsHeaven ? "AngelWings" : "DevilWings", art::ui::MascotWing(kind.IsHeaven),
                               kind.IsHeaven ? Hue::Gold : Hue::Red, PlaceOf(kind));
    // Relies on the icon being the button's first child.
    button.Node().Child(0).SetLocalScale(Vec3(kIconScale));
    ui._buttons.emplace_back(button);
    ui._capColors.emplace_back(
        art::ui::AddPicture(button.Node(), "Colour", art::ui::Sparkle(), {90, 90}, 0.6f, kind.Colour));
}

/// How far the sorting has come, against the share that wins.
void AddReadout(Node& canvas, WingSortLevelBehaviour& level, bool isHeaven)
{
    Node& panel =
        AddElement(canvas, "Progress", {.At = anchor::kBottom, .Offset = kReadoutPlace, .Size = kReadoutSize});
    art::ui::AddPicture(panel, "Back", art::ui::Pill(isHeaven ? Hue::Blue : Hue::Purple), {}, 1);
    Node& bar = AddElement(panel, "Bar", {.At = anchor::kFill, .Size = -2.0f * kBarInset});
    Image& fill = AddImage(bar, "Fill", art::ui::Pill(isHeaven ? Hue::Gold : Hue::Red), kFillParent);
    fill.Fill = FillMode::LeftToRight;
    fill.FillAmount = 0;
    Label& text = AddLabel(panel, "Text", "0%", art::ui::TitleStyle(isHeaven, kReadoutText));
    // The arguments are ignored: both sides are counted afresh from the level, so one handler
    // serves either bin. It holds references to the label, the fill and the level, which must live
    // as long as the subscription.
    level.CountChanged.Add(&text, [&text, &fill, &level](bool /*isLeft*/, int /*count*/) {
        const float done = static_cast<float>(level.LeftDrops() + level.RightDrops());
        // At least 1, so that a level with nothing to drop doesn't divide by zero.
        const float all = static_cast<float>(std::max(level.MaximumCorrectDrop(), 1));
        const int percent = static_cast<int>(std::round(100 * done / all));
        text.Text = std::to_string(percent) + "% / " +
                    std::to_string(static_cast<int>(std::round(100 * WingSortLevelBehaviour::kWinShare))) + "%";
        // The text counts against all the wings, but the bar against the winning share alone. Were
        // that share 0.8, 8 drops of 20 would read 40% while the bar stood at 8 / 16, half full.
        // Drops past the share leave it full.
        fill.FillAmount = std::min(done / (all * WingSortLevelBehaviour::kWinShare), 1.0f);
        // Drops can come faster than the 0.25 seconds of the pop, so the running tween is stopped
        // before the scale is set again.
        Tween::CancelAll(text.Node());
        text.Node().SetLocalScale(Vec3(1.2f));
        Tween::Scale(text.Node(), Vec3(1), 0.25f).Eased(Ease::OutBack);
    });
    // The handler runs only when a count changes, so the starting text is written here.
    text.Text = "0% / " + std::to_string(static_cast<int>(std::round(100 * WingSortLevelBehaviour::kWinShare))) + "%";
}

}  // namespace

WingSortInputManager& AddControls(const Table& table)
{
    WingSortLevelBehaviour& level = table.Level;
    level.Canvas = AddCanvas(table.Root, "Canvas", draw_order::kMiniGameCanvas);
    Node& canvas = level.Canvas->Node();
    auto& stick = AddTouchArea(canvas, "Stick").Node().Add<WingSortInputManager>();

    auto& ui = canvas.Add<WingSortUIBehaviour>();
    ui.Level = level;
    // Must be set before AddHose runs, which reaches the UI through the level to give it the hose.
    level.ui = ui;
    // The order of these calls gives the places in the UI's lists: angel wings at 0 and devil
    // wings at 1, matching their Index.
    AddKindButton(canvas, ui, kAngelWings);
    AddKindButton(canvas, ui, kDevilWings);
    AddReadout(canvas, level, table.Look.IsHeaven);
    return stick;
}

}  // namespace game::wing_sort
