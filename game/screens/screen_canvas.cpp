#include "game/screens/screen_canvas.h"

#include "engine/scene/node.h"
#include "game/art/ui/skin.h"
#include "game/art/ui/text_styles.h"
#include "game/core/ui/ui_manager.h"
#include "game/face/layers.h"
#include "game/meta/bubbles/bubbles_scene.h"
#include "game/meta/bubbles/floating_3d_item_overlay_uis_handler.h"
#include "game/meta/rate_us/rate_us_scene.h"
#include "game/screens/hud/feedback_banners.h"
#include "game/screens/hud/game_panel_ui.h"
#include "game/screens/hud/hud_scene.h"
#include "game/screens/overlays/overlay_scenes.h"
#include "game/screens/popups/popup_scenes.h"
#include "game/screens/reward_progress/reward_progress_scene.h"
#include "game/screens/staging.h"
#include "game/screens/transitions_scene.h"

namespace game {

using namespace engine;
namespace ui = art::ui;

namespace {

void AddFeedbackText(Node& canvas, UIManager& manager)
{
    constexpr float kSeconds = 1.8f;
    // Above the middle, where a popup has its heading: what it says comes mostly from a tap on the popup's middle, such
    // as a retry with no advert while the countdown runs, and that stays in sight.
    constexpr Vec2 kPlace{0, 255};
    Node& notice = AddImage(canvas, "Notice", ui::Pill(), {.Offset = kPlace, .Size = {920, 170}}).Node();
    notice.SetLocalScale(0);
    manager.FeedbackText = AddLabel(notice, "FeedbackText", "", ui::PlainStyle(ui::ColorsOf(ui::Hue::Red).Lip, 72),
                                    {.At = anchor::kFill, .Offset = {0, 4}, .Size = {-130, 0}});
    const Clip show = Clip(kSeconds)
                          .Scale(notice, {{0, 0}, {0.25f, 1, Ease::OutBack}, {1.55f, 1}, {kSeconds, 0, Ease::InBack}})
                          .Offset(notice, {{0, {}}, {kSeconds, {0, 90, 0}, Ease::OutQuad}});
    manager.FeedbackAnimator =
        AddUnscaledAnimator(notice).AddState("Idle", Clip()).AddTriggeredState("Show", show, "Idle");
}

}  // namespace

ScreenCanvas AddScreenCanvas(Node& parent)
{
    Node& canvas = AddCanvas(parent, "ScreenCanvas", draw_order::kHud).Node();
    auto& manager = canvas.Add<UIManager>();
    manager.DefaultTransitions = {
        TransitionParticleTypes::BubbleSplashParticles, TransitionParticleTypes::WaterShowerParticles,
        TransitionParticleTypes::WaterSplashParticles, TransitionParticleTypes::WaterSpreadParticles,
        TransitionParticleTypes::WaterVortexParticles};

    manager.FloatingOverlays = AddFloatingOverlays(canvas);
    AddDescriptionOverlay(canvas);
    GamePanelUI& hud = AddGamePanel(canvas);
    // The hand is forever on the move, and a banner that kept out of its way would be chased down the screen.
    hud.Banners->Passing.emplace_back(AddTutorialHandOverlay(canvas));
    AddTransitions(AddCanvas(canvas, "Transitions", draw_order::kTransitions).Node());

    Node& popups = AddCanvas(canvas, "Popups", draw_order::kPopups).Node();
    AddLevelEndPopup(popups);
    AddSecondChancePopups(popups);
    AddLevelCompletePopup(popups);
    AddRateUsOverlay(popups);
    NoConnectionPopupUI& noConnection = AddNoConnectionPopup(popups);

    AddFeedbackText(AddCanvas(canvas, "Notices", draw_order::kFeedbackText).Node(), manager);
    return {manager, hud, noConnection};
}

}  // namespace game
