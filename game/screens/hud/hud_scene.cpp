/*
 * Builds the HUD's node tree and hands its parts to the components that drive them. The panel
 * component is created first, then the menu, the counters, the shop buttons and the banners are
 * added and stored in its references. Motion is set up here as clips under named triggers, which
 * the money counter later fires. The clips and the layout share constants, so a label's resting
 * place and its flight have to be changed together.
 */
#include "game/screens/hud/hud_scene.h"

#include "engine/scene/node.h"
#include "game/art/ui/icons.h"
#include "game/art/ui/text_styles.h"
#include "game/face/layers.h"
#include "game/meta/shop/scene/shop_scene.h"
#include "game/meta/shop/shop_meta_buttons_controller.h"
#include "game/screens/hud/feedback_banners.h"
#include "game/screens/hud/game_panel_ui.h"
#include "game/screens/hud/money_counter.h"
#include "game/screens/staging.h"

namespace game {

using namespace engine;
namespace ui = art::ui;

namespace {

// From the top of the screen. The key slots sit between the two buttons.
constexpr float kCounterRow = -88;
constexpr float kButtonRow = -214;
constexpr float kButtonInset = 84;

constexpr Vec2 kPillSize{304, 120};
constexpr float kPillInset = 204;
constexpr Vec2 kIconOffset{-120, 0};
/// How far below its counter a "+n" starts from, and a "-n" falls to.
constexpr float kChangeDrop = 118;
/// The counter shows its new total at this moment, as the "+n" lands in it.
constexpr float kLanding = 0.85f;

// The pieces are thrown downwards in a wide cone and pulled further down. They stay opaque
// throughout and vanish by shrinking to nothing over the last 30% of their life.
ParticleStyle MoneySpray(const Sprite& money)
{
    return {.Duration = 0.1f,
            .Burst = 9,
            .Direction = -kUp,
            .ConeDegrees = 100,
            .Speed = {550, 1100},
            .Lifetime = {0.5f, 0.8f},
            .Acceleration = {0, -700, 0},
            .Drag = 3,
            .Size = {44, 70},
            .Angle = {-40, 40},
            .Spin = {-240, 240},
            .SizeOverLife = {{0, 0.4f}, {0.2f, 1}, {0.7f, 1}, {1, 0}},
            .AlphaOverLife = {{0, 1}, {1, 1}},
            .Picture = money.Picture};
}

Label& AddChangeLabel(Node& pill, std::string name, ui::Hue hue, float x)
{
    const ui::StickerColors& colors = ui::ColorsOf(hue);
    Label& label = AddLabel(pill, std::move(name), "", ui::ColoredStyle(kWhite, colors.Top, colors.Line, 76),
                            {.Offset = {x, -kChangeDrop}, .Size = {210, 110}});
    // Scale 0 keeps the label unseen until the gain or loss clip scales it up.
    label.Node().SetLocalScale(0);
    return label;
}

Clip GainClip(Node& label, Node& icon, Node& total)
{
    // Icon and total swell together from the landing: size 1 at 0.85 seconds, 1.28 at 0.93 and
    // back to 1 at 1.15, which is also the clip's length.
    const Keys<float> bump{{kLanding, 1}, {kLanding + 0.08f, 1.28f, Ease::OutQuad}, {kLanding + 0.3f, 1}};
    // Offsets are relative to the resting place, 118 below the counter. The label pops up there,
    // waits until 0.55, then rises 118 and shrinks to nothing as it reaches the counter's row.
    return Clip(kLanding + 0.3f)
        .Scale(label, {{0, 0.4f}, {0.22f, 1, Ease::OutBack}, {0.65f, 1}, {kLanding, 0, Ease::InQuad}})
        .Offset(label, {{0.55f, {}}, {kLanding, {0, kChangeDrop, 0}, Ease::InBack}})
        .Scale(icon, bump)
        .Scale(total, bump);
}

Clip LossClip(Node& label, Node& icon)
{
    // The label drops in from 70 above its resting place, settles at 0.3 seconds, then sinks 70
    // below it while shrinking away. The icon shakes by 18, -14 and 8 degrees and is upright again
    // at 0.45.
    return Clip(1.1f)
        .Scale(label, {{0, 0.4f}, {0.2f, 1, Ease::OutBack}, {0.85f, 1}, {1.1f, 0, Ease::InQuad}})
        .Offset(label, {{0, {0, 70, 0}}, {0.3f, {}, Ease::OutQuad}, {1.1f, {0, -70, 0}, Ease::InQuad}})
        .Turn(icon, {{0, {}}, {0.08f, {0, 0, 18}}, {0.2f, {0, 0, -14}}, {0.32f, {0, 0, 8}}, {0.45f, {}}});
}

MoneyCounter& AddMoneyCounter(Node& panel, bool heaven)
{
    const Sprite money = heaven ? ui::CoinIcon() : ui::GemIcon();
    // The two sides are not exact mirrors: heaven's pill is offset 204 from the left edge and
    // hell's 36 - 204 = -168 from the right.
    const Placement placement{.At = heaven ? anchor::kTopLeft : anchor::kTopRight,
                              .Offset = {heaven ? kPillInset : 36 - kPillInset, kCounterRow},
                              .Size = kPillSize};
    Node& pill = AddImage(panel, heaven ? "HeavenMoney" : "HellMoney", ui::Pill(), placement).Node();
    Node& icon = ui::AddPicture(pill, "Icon", money, kIconOffset).Node();

    auto& counter = pill.Add<MoneyCounter>();
    counter.CurrentScoreText =
        AddLabel(pill, "Total", "0", ui::PlainStyle(ui::InkOf(heaven), 58), {.Offset = {28, 4}, .Size = {172, 84}});
    // Evens out the differing pill offsets, so that both change labels stand 258 in from their own
    // screen edge: 204 + 54 on the left, -168 - 90 on the right. That keeps them beside the round
    // buttons, which are inset by 84.
    const float clearOfButton = heaven ? 54 : -90;
    counter.GainedScoreText = AddChangeLabel(pill, "Gained", ui::Hue::Green, clearOfButton);
    counter.LostScoreText = AddChangeLabel(pill, "Lost", ui::Hue::Red, clearOfButton);
    // One step below the counters in draw order, so the spray comes out from behind the pill.
    counter.SmallFeedbackParticle = AddScreenParticles(AddElement(pill, "Spray", {.Offset = kIconOffset}),
                                                       draw_order::kMoneyCounters - 1, MoneySpray(money));
    // Runs on unscaled time like the counter's own delay, so label and total stay together when
    // game time is slowed or stopped. Both triggered states fall back to the empty "Idle".
    counter.ScoreAnimator =
        AddUnscaledAnimator(pill)
            .AddState("Idle", Clip())
            .AddTriggeredState(
                "Gain", GainClip(counter.GainedScoreText->Node(), icon, counter.CurrentScoreText->Node()), "Idle")
            .AddTriggeredState("Loss", LossClip(counter.LostScoreText->Node(), icon), "Idle");
    return counter;
}

void AddMenu(GamePanelUI& hud)
{
    // Whatever hangs under this node disappears when the panel hides its menu.
    Node& menu = AddElement(hud.Node(), "HideableObjects");
    hud.HideableObjects = menu;

    hud.LevelText =
        AddLabel(menu, "LevelText", "", {}, {.At = anchor::kTop, .Offset = {0, kCounterRow + 6}, .Size = {350, 110}});
    // The label was made with an empty style, which is supplied here according to the side.
    FollowSide(*hud.LevelText, [](bool heaven) { return ui::CaptionStyle(ui::InkOf(heaven)); });

    // The button gets no icon of its own. It carries two pictures instead, and ShowVibrationState
    // shows the one that matches the setting.
    hud.VibrateButton = ui::AddIconButton(menu, "VibrateButton", {}, ui::Hue::Purple,
                                          {.At = anchor::kTopLeft, .Offset = {kButtonInset, kButtonRow}});
    constexpr float kSignScale = 0.56f;
    Node& vibrate = hud.VibrateButton->Node();
    hud.VibrateOn = ui::AddPicture(vibrate, "VibrateOn", ui::VibrationIcon(true), {0, 2}, kSignScale).Node();
    hud.VibrateOff = ui::AddPicture(vibrate, "VibrateOff", ui::VibrationIcon(false), {0, 2}, kSignScale).Node();

    hud.RefreshLevelButton = ui::AddIconButton(menu, "RestartButton", ui::RestartIcon(), ui::Hue::Green,
                                               {.At = anchor::kTopRight, .Offset = {-kButtonInset, kButtonRow}});
}

}  // namespace

GamePanelUI& AddGamePanel(Node& canvas)
{
    Node& panel = AddScreenElement(canvas, "GamePanel");
    auto& hud = panel.Add<GamePanelUI>();
    AddMenu(hud);
    // The counters get their own canvas outside the menu, so the money stays in view while the
    // menu is hidden.
    Node& counters = AddCanvas(panel, "Counters", draw_order::kMoneyCounters).Node();
    hud.HeavenCounter = AddMoneyCounter(counters, true);
    hud.HellCounter = AddMoneyCounter(counters, false);
    hud.ShopButtons = AddShopButtons(hud);
    hud.Banners = AddFeedbackBanners(panel);
    return hud;
}

}  // namespace game
