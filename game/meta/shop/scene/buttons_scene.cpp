/*
 * Builds the HUD's ways into and out of the two shops. AddShopButtons makes one set of four
 * buttons for heaven and one for hell, and gives both to a ShopMetaButtonsController on the HUD's
 * node. The ways in hang from HideableObjects, while the back buttons hang from the HUD itself,
 * outside that group. The popping buttons start at scale zero and wait for the triggers named
 * here.
 */
#include "game/art/ui/brush.h"
#include "game/art/ui/icons.h"
#include "game/art/ui/skin.h"
#include "game/art/ui/text_styles.h"
#include "game/meta/shop/scene/shop_scene.h"
#include "game/meta/shop/shop_meta_buttons_controller.h"
#include "game/screens/hud/game_panel_ui.h"
#include "game/screens/staging.h"

namespace game {

using namespace engine;
namespace ui = art::ui;
using ui::Hue;

namespace {

/// In the HUD's row of buttons, each below the money that it spends.
constexpr Vec2 kEnterOffset{218, -214};
// Offsets are written for heaven, at the top left; hell's counter and enter button stand at the
// top right with x negated, so 180 becomes -180.
constexpr Vec2 kCounterOffset{180, -88};
constexpr Vec2 kCounterSize{310, 100};
// Not mirrored: the back buttons of both shops share this one place at the top left.
constexpr Vec2 kBackOffset{104, -234};
constexpr float kPopSeconds = 0.35f;
constexpr float kShrinkSeconds = 0.2f;

Hue HueOf(bool heaven)
{
    return heaven ? Hue::Blue : Hue::Red;
}

/// A little shop under a striped awning.
Sprite ShopIcon(bool heaven)
{
    const auto paint = [heaven](ui::Brush& brush) {
        const ui::StickerColors& stripe = ui::ColorsOf(heaven ? Hue::Gold : Hue::Purple);
        const ui::StickerColors& white = ui::ColorsOf(Hue::White);
        brush.Outlined(ui::Slab({0, -22}, {44, 34}, 8), white, 5)
            .Fill(ui::Slab({-17, -32}, {13, 22}, 7), ui::ColorsOf(HueOf(heaven)).Lip)
            .Fill(ui::Slab({19, -25}, {14, 12}, 5), stripe.Bottom)
            .Fill(ui::Slab({0, 29}, {62, 30}, 18), white.Line);
        // The stripes stand 22.5 apart, from -45 to 45. The even ones, three of the five, are
        // coloured. In C++ -1 % 2 is -1 rather than 1, so the test is against 0.
        for (int i = -2; i <= 2; ++i) {
            const ui::StickerColors& cloth = i % 2 == 0 ? stripe : white;
            brush.Fill(ui::Slab({22.5f * static_cast<float>(i), 29}, {11.5f, 25}, 11), cloth.Top, cloth.Bottom);
        }
    };
    return ui::PaintedSprite(heaven ? "heaven shop" : "hell shop", {140, 140}, paint);
}

/// Makes the node hidden, until one trigger pops it up; another shrinks it from whatever size it has.
Animator& AddPopping(Node& node, const std::string& show, const std::string& hide)
{
    // The Hidden clip moves nothing, so the size of a hidden button comes from this zero scale.
    node.SetLocalScale(0);
    return AddUnscaledAnimator(node)
        .AddState("Hidden", Clip())
        .AddTransition({.To = "Hidden", .Trigger = hide, .Fade = kShrinkSeconds})
        .AddTriggeredState(show, Clip(kPopSeconds).Scale(node, PopIn(0, kPopSeconds)));
}

/// Comes up large in the middle of the screen, and flies to its place.
Clip FirstTime(Node& button, bool heaven)
{
    // An offset from the button's own place, mirrored for hell. The button grows to 2.4 times its
    // size between 0.5 and 0.85 seconds, holds there until 1.25, then shrinks and flies home
    // together, both ending at 1.7.
    const Vec3 stage(heaven ? 170 : -170, -520, 0);
    return Clip(1.7f)
        .Scale(button, {{0.5f, 0}, {0.85f, 2.4f, Ease::OutBack}, {1.25f, 2.4f}, {1.7f, 1}})
        .Offset(button, {{1.25f, stage}, {1.7f, {}, Ease::InOutBack}});
}

Button& AddEnterButton(Node& menu, bool heaven)
{
    const Placement placement{.At = heaven ? anchor::kTopLeft : anchor::kTopRight,
                              .Offset = kEnterOffset * Vec2(heaven ? 1 : -1, 1)};
    Button& button = ui::AddIconButton(menu, heaven ? "HeavenShopButton" : "HellShopButton", ShopIcon(heaven),
                                       HueOf(heaven), placement);
    AddPopping(button.Node(), "Open", "Close")
        .AddTriggeredState(heaven ? "FirstTimeHeaven" : "FirstTimeHell", FirstTime(button.Node(), heaven));
    return button;
}

// A child of the enter button, so it takes on that button's scale as well as its own: it cannot be
// seen while the enter button is closed, and grows with it in FirstTime.
Button& AddBriefButton(Node& enterButton, bool heaven)
{
    Button& button = AddButton(enterButton, "ShopTag", ui::Pill(Hue::Gold), {.Offset = {0, -56}, .Size = {156, 74}});
    AddLabel(button.Node(), "Caption", "Shop", ui::CaptionStyle(ui::InkOf(heaven), 36),
             {.Offset = {0, 3}, .Size = {110, 50}});
    AddPopping(button.Node(), "Enable", "Disable");
    return button;
}

Button& AddBackButton(Node& panel, bool heaven)
{
    Button& button =
        ui::AddIconButton(panel, heaven ? "HeavenShopBackButton" : "HellShopBackButton", ui::ArrowIcon(Hue::White),
                          HueOf(heaven), {.At = anchor::kTopLeft, .Offset = kBackOffset, .Size = Vec2(176)});
    // Turns the arrow round, which counts on the icon being the button's first child. The flip is
    // on the icon because the clips below drive the scale of the button itself.
    button.Node().Child(0).SetLocalScale({-1, 1, 1});
    AddPopping(button.Node(), "Enable", "Disable");
    return button;
}

/// The counter of a shop's money leads there too, by an unseen button that a popup covers as it does the others.
Button& AddPlainButton(Node& menu, bool heaven)
{
    const Placement corner{.At = heaven ? anchor::kTopLeft : anchor::kTopRight,
                           .Offset = kCounterOffset * Vec2(heaven ? 1 : -1, 1),
                           .Size = kCounterSize};
    return AddTouchArea(menu, heaven ? "HeavenShopUIButton" : "HellShopUIButton", corner).Node().Add<Button>();
}

ShopButtons AddButtonsOf(GamePanelUI& hud, bool heaven)
{
    Button& plain = AddPlainButton(*hud.HideableObjects, heaven);
    Button& enter = AddEnterButton(*hud.HideableObjects, heaven);
    // All four are plain Button references, so only their order tells them apart. The tag needs
    // the enter button's node, which is why that button is made beforehand.
    return {plain, enter, AddBriefButton(enter.Node(), heaven), AddBackButton(hud.Node(), heaven)};
}

}  // namespace

ShopMetaButtonsController& AddShopButtons(GamePanelUI& hud)
{
    const ShopButtons heaven = AddButtonsOf(hud, true);
    const ShopButtons hell = AddButtonsOf(hud, false);
    return hud.Node().Add<ShopMetaButtonsController>(heaven, hell);
}

}  // namespace game
