/*
 * Builds the four second-chance popups from one table of offers. Each popup gets a function that
 * builds its content at the time of opening, so the card can suit the hero of the mini-game then
 * running. One clip drives the whole showing: the card pops in, the buttons are enabled, the
 * countdown empties and its end is reported to the content.
 */
#include <cmath>

#include "engine/scene/node.h"
#include "game/art/ui/decor.h"
#include "game/art/ui/icons.h"
#include "game/art/ui/mascots.h"
#include "game/art/ui/text_styles.h"
#include "game/core/mini_game_system_manager.h"
#include "game/core/utilities/anim_event_trigger_detector.h"
#include "game/screens/popups/card.h"
#include "game/screens/popups/popup_scenes.h"
#include "game/screens/popups/rewarded_option_popup_ui.h"
#include "game/screens/staging.h"

namespace game {

using namespace engine;
namespace ui = art::ui;

namespace {

// What sets one popup apart from the others; the text is held as plain pointers, so it must
// outlive the table.
struct Offer {
    PopupTypes Type;
    const char* Name;
    bool IsHeaven;
    ui::Mood Mood;
    const char* Heading;
    /// To a hero of the popup's own side, and to one who comes from the other.
    const char* Question;
    const char* QuestionToVisitor;
    const char* Answer;
};

// The bonus rows repeat their question, so there the hero's side changes the mascot but not the
// words.
constexpr Offer kOffers[] = {
    {PopupTypes::HeavenRewardedOptionPopup, "HeavenRewardedOptionPopup", true, ui::Mood::Upset, "Second Chance",
     "Even angels stumble!", "Heaven forgives, little devil!", "Retry"},
    {PopupTypes::HellRewardedOptionPopup, "HellRewardedOptionPopup", false, ui::Mood::Upset, "Second Chance",
     "Fancy a little deal?", "Even halos get singed!", "Retry"},
    {PopupTypes::HeavenBonusRewardedPopup, "HeavenBonusRewardedPopup", true, ui::Mood::Glad, "Time's Up!",
     "One more round?", "One more round?", "Play Again"},
    {PopupTypes::HellBonusRewardedPopup, "HellBonusRewardedPopup", false, ui::Mood::Glad, "Time's Up!",
     "Greed is good here!", "Greed is good here!", "Play Again"},
};

/// The character of the mini-game that is being offered a second chance; that of the popup's side when none runs.
bool IsHeroAnAngel(const Offer& offer)
{
    const Ref<MiniGameManager> miniGame = MiniGameSystemManager::CurrentMiniGameManager();
    return miniGame ? miniGame->IsHeroAnAngel() : offer.IsHeaven;
}

constexpr float kOpeningSeconds = 0.45f;
constexpr float kCountdownSeconds = 5;
// The countdown starts when the opening is over, so the clip ends at 0.45 + 5 = 5.45 seconds.
constexpr float kEnd = kOpeningSeconds + kCountdownSeconds;

/// A ring that empties around the seconds that are left.
void AddCountdown(Node& card, const Offer& offer, Clip& clip)
{
    constexpr float kScale = 1.15f;
    Node& root = AddElement(card, "Countdown", {.Offset = {0, 50}});
    ui::AddPicture(root, "Track", ui::Dial(), {}, kScale, offer.IsHeaven ? Rgb(0xD0D8F8) : Rgb(0x30102E));
    Image& dial = ui::AddPicture(root, "Dial", ui::Dial(), {}, kScale, offer.IsHeaven ? Rgb(0xFFB81C) : Rgb(0xFF8424));
    dial.Fill = FillMode::Radial;
    Label& number =
        AddLabel(root, "Seconds", "", ui::TitleStyle(offer.IsHeaven, 200), {.Offset = {0, 10}, .Size = {260, 280}});

    // With 3.9 seconds left the number is 4 and the ring is 0.78 full. The number swells as it
    // changes and settles within a quarter of a second. The lower bound of 1 keeps a 0 from
    // showing at the very end. The references captured are to the widgets on the card, not to
    // locals, so this may run after AddCountdown returns.
    const auto showTimeLeft = [&dial, &number](float seconds) {
        const float shown = std::max(1.0f, std::ceil(seconds));
        dial.FillAmount = seconds / kCountdownSeconds;
        number.Text = std::to_string(RoundToInt(shown));
        number.Node().SetLocalScale(1 + 0.22f * SmoothStep(0.25f, 0, shown - seconds));
    };
    // Linear, so that the dial keeps real seconds: at 2.95 in the clip, 2.5 are left and the ring
    // is half full.
    clip.Float(dial, "TimeLeft", kCountdownSeconds, showTimeLeft,
               {{kOpeningSeconds, kCountdownSeconds}, {kEnd, 0, Ease::Linear}});
}

/// The card speaks to the hero on the screen, whose keeper looks over it.
Node& AddCard(Node& root, const Offer& offer)
{
    const ui::Hue hue = offer.IsHeaven ? ui::Hue::Blue : ui::Hue::Red;
    const bool angel = IsHeroAnAngel(offer);
    Node& card = AddElement(root, "Card", {.Offset = {0, -50}});
    AddTurningRays(card, {0, 560}, 1.4f, offer.IsHeaven ? Rgb(0xBCE4FF, 0.55f) : Rgb(0xFF6A2C, 0.55f));
    // Added before the card's face, so the panel and ribbon are drawn over the mascot's lower
    // part.
    ui::AddMascot(card, angel, offer.Mood, {0, 620});
    AddCardFace(card, offer.Heading, hue, offer.IsHeaven ? ui::Hue::White : ui::Hue::Night, 940);
    // A devil in heaven's popup is a visitor and reads "Heaven forgives, little devil!"; an angel
    // there reads "Even angels stumble!".
    const char* question = angel == offer.IsHeaven ? offer.Question : offer.QuestionToVisitor;
    AddLabel(card, "Question", question, ui::PlainStyle(offer.IsHeaven ? ui::InkOf(true) : Rgb(0xFFE0C0), 60),
             {.Offset = {0, 278}, .Size = {700, 90}});
    return card;
}

// Keys for a beat a second while the countdown runs: 11 of them, from 0.45 to 5.45, alternating
// between 1 and 1.06. Half beats of 0.5 are exact in binary, so the last key is not lost to
// rounding, and being even it leaves the button at its normal size.
Keys<float> Throbbing()
{
    constexpr float kHalfBeat = 0.5f;
    Keys<float> keys;
    for (int half = 0; half * kHalfBeat <= kCountdownSeconds; ++half) {
        keys.push_back({kOpeningSeconds + static_cast<float>(half) * kHalfBeat, half % 2 == 0 ? 1 : 1.06f});
    }
    return keys;
}

// Fills one showing's root and answers the component that reports the player's choice. That
// component's OnCreate uses the buttons and the detector, so they must be set before it runs.
RewardedOptionPopupVariantUI& BuildOffer(Node& root, const Offer& offer)
{
    Image& veil = AddVeil(root, VeilColor(offer.IsHeaven));
    Node& card = AddCard(root, offer);
    auto& events = root.Add<AnimEventTriggerDetector>();
    auto& content = root.Add<RewardedOptionPopupVariantUI>();
    content.EventTriggerDetector = events;
    content.RetryButton = ui::AddTextButton(card, "RetryButton", offer.Answer, ui::Hue::Green,
                                            {.Offset = {0, -268}, .Size = {640, 220}}, ui::VideoIcon());
    content.NoThanksButton = AddNoThanksButton(card, {.Offset = {0, -540}});

    // The veil's own alpha is read here as the end of its fade, before the animation first changes
    // it. The retry button must exist by now, since the clip takes its node.
    Clip showing = Clip(kEnd)
                       .Float(veil, veil.Tint.a, {{0, 0}, {0.25f, veil.Tint.a}})
                       .Scale(card, PopIn(0, kOpeningSeconds))
                       .Scale(content.RetryButton->Node(), Throbbing())
                       .Event(kOpeningSeconds, events.Cue("OnEnableFinished"))
                       .Event(kEnd, events.Cue("CountdownEnded"));
    // Adds its track to the clip, so it has to come before the clip is given to the animator.
    AddCountdown(card, offer, showing);
    // Runs on unscaled time, so the countdown goes on even when game time is stopped.
    content.Animator = AddUnscaledAnimator(root)
                           .AddState("Showing", showing)
                           .AddTriggeredState("Close", Clip(0.2f).Scale(card, {{0, 1}, {0.2f, 0, Ease::InBack}}));
    return content;
}

}  // namespace

void AddSecondChancePopups(Node& canvas)
{
    // By reference, since the lambda keeps the address of the offer: the table lasts for the whole
    // program, while a copy would end with its turn of the loop.
    for (const Offer& offer : kOffers) {
        // The return type is spelled out so that the component is answered by reference; plain
        // deduction would try to copy it.
        const auto content = [&offer](Node & root) -> auto&
        {
            return BuildOffer(root, offer);
        };
        AddScreenElement(canvas, offer.Name).Add<RewardedOptionPopupUI>(offer.Type, content);
    }
}

}  // namespace game
