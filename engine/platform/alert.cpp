/*
 * Shows modal alerts one at a time and keeps the rest waiting in order. The static calls of Alert
 * all reach one AlertQueue through AppState, whose front entry is the alert on the screen. Present
 * builds its canvas with the look that was set, or else with PlainCard, and ties both buttons to
 * Dismiss, which removes the canvas and presents the next in line. Animate then scales the card up
 * in unscaled time.
 */
#include "engine/platform/alert.h"

#include <algorithm>
#include <deque>

#include "engine/core/time.h"
#include "engine/motion/ease.h"
#include "engine/platform/dialog_skin.h"
#include "engine/scene/application.h"
#include "engine/ui/label.h"

namespace engine {
namespace {

constexpr int kAboveEverything = 1'000'000;
constexpr float kOpeningSeconds = 0.22f;

constexpr float kCardWidth = 900;
constexpr float kMargin = 60;
constexpr float kTitleHeight = 190;
constexpr float kMaxMessageHeight = 900;
constexpr Vec2 kButtonSize{kCardWidth - 2 * kMargin, 140};
constexpr float kButtonGap = 26;

constexpr Color kDim = Rgb(0x141A52, 0.68f);
constexpr Color kPrimaryColor = Rgb(0x2F9BFF);
constexpr Color kSecondaryColor = Rgb(0x9684F0);
constexpr TextStyle kTitleStyle{.Size = 72, .Fill = Rgb(0x27358C), .ShrinksToFit = true};
constexpr TextStyle kMessageStyle{
    .Size = 44, .Fill = Rgb(0x56629F), .Wraps = true, .ShrinksToFit = true, .LineSpacing = 1.3f};

/// The look of the system's own dialogs: a white card with a title, a message and two buttons one above the other.
AlertFace PlainCard(Node& screen, const Alert& alert)
{
    const float textWidth = kButtonSize.x;
    // Measured at the width it will wrap to; a message taller than the cap is shrunk to fit
    // instead of stretching the card.
    const float messageHeight = std::min(MeasureText(alert.Message, kMessageStyle, textWidth).y, kMaxMessageHeight);
    // A message 100 high gives 190 + 100 + 2 * 200 + 26 = 716. From the bottom up that is margin,
    // button, gap, button, which ends at 366, and a second margin below the message.
    const float height = kTitleHeight + messageHeight + 2 * (kMargin + kButtonSize.y) + kButtonGap;

    AddImage(screen, "Dim", {}, kFillParent, kDim);
    Node& card = dialog_skin::AddCard(screen, "Card", {.Size = {kCardWidth, height}});
    AddLabel(card, "Title", alert.Title, kTitleStyle,
             {anchor::kTop, {0, -12}, {textWidth, kTitleHeight - 12}, {0.5f, 1}});
    AddLabel(card, "Message", alert.Message, kMessageStyle,
             {anchor::kTop, {0, -kTitleHeight}, {textWidth, messageHeight + 1}, {0.5f, 1}});
    const auto addAnswer = [&card](const char* name, const AlertButton& answer, Color color, float bottom) -> Button& {
        // The bottom is the button's lower edge, while the placement takes its middle: 60 becomes
        // 130 for the secondary button, and 226 becomes 296 for the primary.
        const Placement placement{anchor::kBottom, {0, bottom + kButtonSize.y / 2}, kButtonSize};
        return dialog_skin::AddTextButton(card, name, answer.Text, color, placement);
    };
    Button& primary =
        addAnswer(Alert::kPrimaryName, alert.Primary, kPrimaryColor, kMargin + kButtonSize.y + kButtonGap);
    Button& secondary = addAnswer(Alert::kSecondaryName, alert.Secondary, kSecondaryColor, kMargin);
    return {card, primary, secondary};
}

/// The alerts that wait for an answer; the first is on the screen.
class AlertQueue : public Object {
public:
    // The input stage also runs while the application is paused, which tweens do not.
    AlertQueue() { Application::Current().Schedule(FrameStage::Input, {this, &AlertQueue::Animate}); }

    void Add(Alert alert)
    {
        _alerts.push_back(std::move(alert));
        if (_alerts.size() == 1) {
            Present();
        }
    }

    bool IsEmpty() const { return _alerts.empty(); }

    void SetLook(AlertLook look) { _look = std::move(look); }

private:
    void Present()
    {
        const Alert& alert = _alerts.front();
        _root = AddCanvas(SceneRoot(), Alert::kNodeName, kAboveEverything).Node();
        // Touches that miss the card go nowhere, whatever the look draws.
        AddTouchArea(*_root, "Blocker", kFillParent, kTransparent);
        // A look must return both buttons, as they are dereferenced below; without a card the
        // alert merely does not animate.
        const AlertFace face = _look ? _look(*_root, alert) : PlainCard(*_root, alert);
        _card = face.Card;
        Answer(*face.Primary, alert.Primary);
        Answer(*face.Secondary, alert.Secondary);

        _shownAt = Time::UnscaledNow();
        // Sets the starting scale now, so that the card is not seen at full size before the next
        // input stage.
        Animate();
    }

    void Answer(Button& button, const AlertButton& answer)
    {
        // The action is copied into the handler because Dismiss pops the alert that owns it.
        // Dismissing first also means that an action which shows another alert finds its own
        // already out of the queue.
        button.Clicked.Add(&button, [this, onChosen = answer.OnChosen] {
            Dismiss();
            if (onChosen) {
                onChosen();
            }
        });
    }

    void Dismiss()
    {
        _root->Destroy();
        _alerts.pop_front();
        if (!_alerts.empty()) {
            Present();
        }
    }

    void Animate()
    {
        if (_card) {
            const auto age = static_cast<float>(Time::UnscaledNow() - _shownAt);
            // Grows from 0.85 to 1, and OutBack carries it slightly past 1 before it settles.
            _card->SetLocalScale(0.85f + 0.15f * Evaluate(Ease::OutBack, age / kOpeningSeconds));
        }
    }

    std::deque<Alert> _alerts;
    AlertLook _look;
    Ref<Node> _root;
    Ref<Node> _card;
    double _shownAt = 0;
};

}  // namespace

void Alert::Show(Alert alert)
{
    AppState<AlertQueue>().Add(std::move(alert));
}

bool Alert::IsShowing()
{
    return !AppState<AlertQueue>().IsEmpty();
}

void Alert::SetLook(AlertLook look)
{
    // Takes effect with the next alert presented; one already on the screen keeps its look. An
    // empty look brings back PlainCard.
    AppState<AlertQueue>().SetLook(std::move(look));
}

}  // namespace engine
