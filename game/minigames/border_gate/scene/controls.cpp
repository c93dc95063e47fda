/*
 * Builds what the player judges with and the signs that answer it: two verdict buttons, two marks
 * and the balloons. AddControls stores them in the controller's fields, while each button gets a
 * reference back to the controller. Marks and balloons are built hidden, so at first only the
 * buttons show.
 */
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/art/ui/decor.h"
#include "game/art/ui/icons.h"
#include "game/art/ui/skin.h"
#include "game/art/ui/text_styles.h"
#include "game/minigames/border_gate/rules/button_controller.h"
#include "game/minigames/border_gate/scene/pieces.h"

namespace game::border_gate {
namespace {

using art::ui::Hue;
using engine::Node;
using engine::Vec2;
using engine::Vec3;

constexpr float kButtonSize = 290;
// Measured from the canvas's middle to each button's, so the centres lie 690 apart; the 400 left
// between the faces holds the joystick, which AddScanner puts at the same height.
constexpr float kButtonsApart = 345;
constexpr float kButtonHeight = 330;
constexpr float kIconScale = 1.5f;
/// The flame is drawn larger than the icons.
constexpr float kFlameScale = 0.75f;
constexpr float kCaptionSize = 60;
constexpr float kPressSeconds = 0.25f;
constexpr Vec2 kMarkPlace{0, 430};
constexpr float kMarkScale = 1.7f;
constexpr Vec2 kBalloonPlace{-170, 560};
constexpr Vec2 kBalloonSize{560, 200};
constexpr float kBalloonText = 54;
/// Keeps the words inside the balloon's rounded rim, which lies well within its rectangle.
constexpr float kBalloonMargin = 64;

/// A round button that squashes when it is pressed.
ButtonController& AddButton(Node& canvas, BorderHeavenController& controller, bool isHeaven)
{
    const float side = isHeaven ? -1.0f : 1.0f;
    engine::Image& face = engine::AddImage(
        canvas, isHeaven ? "HeavenButton" : "HellButton", art::ui::RoundFace(isHeaven ? Hue::Gold : Hue::Red),
        {.At = engine::anchor::kBottom, .Offset = {side * kButtonsApart, kButtonHeight}, .Size = Vec2(kButtonSize)});
    face.TakesTouches = true;
    Node& button = face.Node();
    button.Add<InputEventHandler>();
    art::ui::AddPicture(button, "Icon", isHeaven ? art::ui::StarIcon() : art::ui::Flame(), {0, 22},
                        isHeaven ? kIconScale : kFlameScale);
    engine::AddLabel(button, "Caption", isHeaven ? "HEAVEN" : "HELL",
                     art::ui::CaptionStyle(art::ui::InkOf(isHeaven), kCaptionSize),
                     {.At = engine::anchor::kBottom, .Offset = {0, 62}, .Size = {kButtonSize, 80}});

    auto& animator = button.Add<engine::Animator>();
    // Press shrinks the button to 0.82 in 0.08 s and brings it back to 1 by 0.25 s, then passes to
    // Idle. Idle's clip is empty, so Press itself must end at scale 1 or the button would stay
    // squashed.
    animator.AddState("Idle", engine::Clip())
        .AddTriggeredState(
            "Press",
            engine::Clip(kPressSeconds).Scale(button, engine::Keys<float>{{0, 1}, {0.08f, 0.82f}, {kPressSeconds, 1}}),
            "Idle");
    ButtonController& controls = button.Add<ButtonController>();
    controls.IsHeavenButton = isHeaven;
    controls.Animator = animator;
    controls.Controller = controller;
    return controls;
}

Node& AddMark(Node& canvas, const engine::Sprite& icon, const std::string& name)
{
    // Both marks are drawn at kMarkPlace, so showing them together would lay one over the other.
    Node& mark = art::ui::AddPicture(canvas, name, icon, kMarkPlace, kMarkScale).Node();
    return mark.SetActive(false);
}

Node& AddBalloon(Node& canvas, const std::string& text)
{
    engine::Image& balloon =
        engine::AddImage(canvas, "Balloon", art::ui::Panel(Hue::Blue), {.Offset = kBalloonPlace, .Size = kBalloonSize});
    // The anchor fills the balloon and the negative size insets it: 560 by 200 less 128 each way
    // leaves 432 by 72 for the words.
    engine::AddLabel(balloon.Node(), "Text", text, art::ui::PlainStyle(art::ui::InkOf(true), kBalloonText),
                     {.At = engine::anchor::kFill, .Size = Vec2(-2 * kBalloonMargin)});
    return balloon.Node().SetActive(false);
}

}  // namespace

void AddControls(Node& canvas, BorderHeavenController& controller)
{
    controller.HeavenButtonController = AddButton(canvas, controller, true);
    controller.HellButtonController = AddButton(canvas, controller, false);
    controller.CorrectFeedback = AddMark(canvas, art::ui::CheckIcon(), "Correct");
    controller.WrongFeedback = AddMark(canvas, art::ui::CrossIcon(), "Wrong");
    // The balloons keep the order of BalloonTexts, so an index into the texts also finds its
    // balloon.
    for (const std::string& text : BalloonTexts()) {
        controller.TextBalloons.emplace_back(AddBalloon(canvas, text));
    }
}

}  // namespace game::border_gate
