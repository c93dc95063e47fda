/*
 * Assembles the reward popup: a veil, a progress step and an item step, both laid out on the same
 * kind of card by StageStep. StageStep also fills in the references that RewardStepUI works
 * through, so it has to run before a step is initialized. The item step is built at once,
 * inactive, while the progress step is handed to LevelCompletePopupUI as a builder function. Both
 * picture the reward for the current GameDataManager::RewardLevel, the first when it is built and
 * the second whenever the popup's opening event is raised.
 */
#include "game/screens/reward_progress/reward_progress_scene.h"

#include "game/art/ui/clips.h"
#include "game/art/ui/icons.h"
#include "game/art/ui/text_styles.h"
#include "game/core/config/game_config.h"
#include "game/core/data/game_data_manager.h"
#include "game/core/utilities/anim_event_trigger_detector.h"
#include "game/screens/popups/card.h"
#include "game/screens/reward_progress/level_complete_popup_ui.h"
#include "game/screens/reward_progress/reward_pictures.h"
#include "game/screens/reward_progress/reward_step_ui.h"
#include "game/screens/staging.h"

namespace game {

using namespace engine;
namespace ui = art::ui;

namespace {

constexpr float kOpeningSeconds = 0.45f;
constexpr float kClosingSeconds = 0.25f;
constexpr Vec2 kPrizePlace{0, 170};
constexpr Vec2 kCaptionPlace{0, -120};
constexpr float kPrizeScale = 1.2f;

// Looks the level up afresh at each call, so the answer changes as soon as the stored reward level
// does. Callers that need a stable picture must keep the result.
RewardPicture NextReward()
{
    return PictureOfReward(GameConfig::GetRewardedItemAtLevel(GameDataManager::RewardLevel()));
}

/// Gives a step its card, its buttons and its animations, and answers the card.
Node& StageStep(RewardStepUI& step, const char* heading, ui::Hue hue, const char* offer)
{
    Node& card = AddElement(step.Node(), "Card", {.Offset = {0, 40}});
    AddCardFace(card, heading, hue, ui::Hue::White, 1080);
    AddTurningRays(card, kPrizePlace, 0.66f, Rgb(0xFFC62E, 0.7f));
    step.OfferButton = ui::AddTextButton(card, "OfferButton", offer, ui::Hue::Green,
                                         {.Offset = {0, -340}, .Size = {680, 220}}, ui::VideoIcon());
    step.NoThanksButton = AddNoThanksButton(card, {.Offset = {0, -610}});

    // Carries the clips' cues to RewardStepUI::OnAnimEvent, which compares names as text. The two
    // names cued below must match the ones tested there, or the decline button stays disabled and
    // the closing goes unreported.
    auto& events = step.Node().Add<AnimEventTriggerDetector>();
    step.EventTriggerDetector = events;
    // The cue falls on the last moment of the pop, 0.45 seconds in, so declining becomes possible
    // once the card has reached full size.
    const Clip opening = Clip(kOpeningSeconds)
                             .Scale(card, PopIn(0, kOpeningSeconds))
                             .Event(kOpeningSeconds, events.Cue("OnEnableFinished"));
    const Clip closing = Clip(kClosingSeconds)
                             .Scale(card, {{0, 1}, {kClosingSeconds, 0, Ease::InBack}})
                             .Event(kClosingSeconds, events.Cue("ClosingFinished"));
    // Closing can be entered from Waiting alone, and needs the trigger "Close" as well as the flag
    // "ReadyToClose"; a running fill clears the flag and so delays it. The throb takes the offer
    // button's node, which is why the buttons are made before the animator.
    step.Animator =
        AddUnscaledAnimator(step.Node())
            .AddState("Opening", opening)
            .AddState("Waiting", art::ui::Throb(step.OfferButton->Node()))
            .AddState("Closing", closing)
            .AddTransition({.From = "Opening", .To = "Waiting", .AtEnd = true})
            .AddTransition({.From = "Waiting", .To = "Closing", .Trigger = "Close", .Parameter = "ReadyToClose"});
    return card;
}

/// The shadow of the next reward fills with its colours from the bottom, as a bar does from the left.
LevelCompletePopupVariantUI& BuildProgressStep(Node& root)
{
    constexpr Vec2 kBarSize{680, 124};
    auto& step = root.Add<LevelCompletePopupVariantUI>();
    Node& card = StageStep(step, "Next Reward", ui::Hue::Blue, "Double");

    // One sprite is drawn twice in the same place: a faint tinted copy as the shadow, then the
    // coloured copy, which is uncovered from the bottom up.
    const Sprite prize = NextReward().Sprite;
    ui::AddPicture(card, "Shadow", prize, kPrizePlace, kPrizeScale, Rgb(0x7080E0, 0.35f));
    Image& earned = ui::AddPicture(card, "Prize", prize, kPrizePlace, kPrizeScale);
    earned.Fill = FillMode::BottomToTop;
    AddImage(card, "Track", ui::Pill(ui::Hue::Grey), {.Offset = kCaptionPlace, .Size = kBarSize});
    Image& bar = AddImage(card, "Bar", ui::Pill(ui::Hue::Gold), {.Offset = kCaptionPlace, .Size = kBarSize});
    bar.Fill = FillMode::LeftToRight;
    step.PercentageText = AddLabel(card, "PercentageText", "", ui::CaptionStyle(ui::InkOf(true), 64),
                                   {.Offset = kCaptionPlace + Vec2(0, 6), .Size = {400, 100}});
    // Picture and bar get the same share, so at 0.4 the lower 40% of the prize and the left 40% of
    // the bar show. The captured images hang below the step's own node, and the step is named as
    // the listener.
    step.Filled.Add(&step, [&earned, &bar](float share) { earned.FillAmount = bar.FillAmount = share; });
    return step;
}

ItemAcquiredPopupUI& AddItemStep(Node& popup)
{
    auto& step = AddElement(popup, "ItemAcquired").SetActive(false).Add<ItemAcquiredPopupUI>();
    Node& card = StageStep(step, "New Item!", ui::Hue::Purple, "Get Reward");
    // The present holds the place until the opening event below puts the real reward in.
    Image& prize = ui::AddPicture(card, "Prize", PictureOfReward({}).Sprite, kPrizePlace, kPrizeScale);
    AddUnscaledAnimator(prize.Node()).AddState("Throb", art::ui::Throb(prize.Node(), 1.1f));
    Label& name = AddLabel(card, "Name", "", ui::TitleStyle(true, 88), {.Offset = kCaptionPlace, .Size = {720, 140}});
    // The scene is built before the player's progress is final, so picture and name are set at
    // opening time. The event is static and does not belong to one popup object; the step is
    // passed as listener to tie the handler to it.
    LevelCompletePopupUI::OnLevelCompletePopUpOpen.Add(&step, [&prize, &name] {
        const RewardPicture reward = NextReward();
        prize.Sprite = reward.Sprite;
        name.Text = reward.Name;
    });
    return step;
}

}  // namespace

void AddLevelCompletePopup(Node& canvas)
{
    Node& root = AddScreenElement(canvas, "LevelCompletePopup");
    AddVeil(root, VeilColor(true));
    // AddItemStep runs while the arguments are evaluated, so the item step already exists when
    // LevelCompletePopupUI is constructed with a reference to it.
    root.Add<LevelCompletePopupUI>(BuildProgressStep, AddItemStep(root));
}

}  // namespace game
