/*
 * Builds the countdown card and its animation in code, and hands the animator to the controller.
 * The card holds a title, a hint and a dial, and the digits 3 to 1 lie on the dial on top of each
 * other, shown in turn by scaling. The animator has an empty resting state and the two clips that
 * the controller plays by name.
 */
#include "engine/platform/dialog_skin.h"
#include "engine/ui/label.h"
#include "sdk/integrations/no_touch_interstitial_controller.h"

namespace sdk {
namespace {

using namespace engine;

constexpr int kCountdownOrder = 15'000;
constexpr int kCountFrom = 3;
constexpr float kPopSeconds = 0.25f;
constexpr Color kInk = Rgb(0x27358C);

/// Adds the digits to the dial, and to the clip, in which each has its second.
void AddDigits(Node& dial, Clip& clip)
{
    for (int digit = kCountFrom; digit > 0; --digit) {
        // Digit 3 starts at 0.25, digit 2 at 1.25 and digit 1 at 2.25 seconds, so the first one
        // waits for the card to finish popping up.
        const float start = kPopSeconds + static_cast<float>(kCountFrom - digit);
        Node& label =
            AddLabel(dial, "Digit", std::to_string(digit), {.Size = 110, .OutlineColor = kInk, .Outline = 0.09f})
                .Node();
        // All digits share one place, so each is kept at scale 0 until its keys begin.
        label.SetLocalScale(0);
        clip.Scale(
            label,
            Keys<float>{{start - 0.1f, 0}, {start + 0.15f, 1, Ease::OutBack}, {start + 0.8f, 1}, {start + 0.95f, 0}});
    }
}

}  // namespace

NoTouchInterstitialController& AddNoTouchInterstitial(Node& parent)
{
    using Controller = NoTouchInterstitialController;
    Node& root = parent.AddChild("NoTouchInterstitial").SetActive(false);
    Controller& controller = root.Add<Controller>();

    Node& canvas = AddCanvas(root, "Canvas", kCountdownOrder).Node();
    // The card stays inactive until the first key of either clip activates it.
    Node& card =
        dialog_skin::AddCard(canvas, "CountDownParent", {.Offset = {0, 240}, .Size = {740, 230}}).SetActive(false);
    AddLabel(card, "Title", "Ad break", {.Size = 84, .Fill = kInk}, {.Offset = {-100, 34}, .Size = {460, 100}});
    AddLabel(card, "Hint", "Touch to keep playing", {.Size = 40, .Fill = Rgb(0x56629F)},
             {.Offset = {-100, -54}, .Size = {460, 60}});
    Node& dial =
        AddImage(card, "Dial", dialog_skin::Rounded(78), {anchor::kRight, {-124, 0}, {164, 164}}, Rgb(0xFFC62E)).Node();

    // The duration is read once, here. Changing it on the controller later would move the advert
    // request but not the clip.
    const float length = controller.AnimationDuration;
    Clip countdown(length);
    countdown.Active(card, {{0, true}});
    // With 3.35 seconds, the card begins to shrink at 3.20, just as the last digit has vanished
    // (2.25 + 0.95).
    countdown.Scale(card, Keys<float>{{0, 0}, {kPopSeconds, 1, Ease::OutBack}, {length - 0.15f, 1}, {length, 0}});
    AddDigits(dial, countdown);
    Clip exit(kPopSeconds);
    exit.Active(card, {{0, true}}).Scale(card, Keys<float>{{0, 1}, {kPopSeconds, 0, Ease::InBack}});

    Animator& animator = root.Add<Animator>();
    animator.AddState("Hidden", Clip())
        .AddState(Controller::kCountdownClip, countdown)
        .AddState(Controller::kTouchExitClip, exit);
    // Leaving the countdown state at its end also matters to the controller, which compares the
    // state's name before it plays the exit clip.
    for (const char* state : {Controller::kCountdownClip, Controller::kTouchExitClip}) {
        animator.AddTransition({.From = state, .To = "Hidden", .AtEnd = true, .Fade = 0});
    }
    controller.Animation = animator;
    return controller;
}

}  // namespace sdk
