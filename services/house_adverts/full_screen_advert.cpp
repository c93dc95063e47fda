/*
 * Shows a house advert on a canvas of its own and runs it from start to close. A player component
 * ages the advert at each input stage, poses the picture to match, and offers the ways out once
 * the time is up. A rewarded advert also has a countdown with a skip button, and its reward is
 * given when the time runs out, not when the player taps to collect it. All the buttons end in the
 * same Close, so skipping early simply leaves before the reward.
 */
#include "services/house_adverts/full_screen_advert.h"

#include <cmath>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/motion/ease.h"
#include "engine/platform/dialog_skin.h"
#include "engine/scene/application.h"
#include "engine/ui/label.h"
#include "services/advert_nodes.h"
#include "services/house_adverts/advert_stage.h"
#include "services/house_adverts/pictures.h"

namespace services {
namespace {

using namespace engine;

constexpr int kAdvertOrder = 900'000;
/// Long enough that a finger which was busy playing does not close the advert unseen.
constexpr float kInterstitialSeconds = 1;
constexpr float kRewardedSeconds = 5;

constexpr Color kControlColor = Rgb(0x16206A, 0.72f);
constexpr Color kGold = Rgb(0xFFC62E);
constexpr Placement kTopRight{anchor::kTopRight, {-100, -100}, {120, 120}};
// The countdown plate and the action button share this place, so the button appears just where the
// plate was.
constexpr Placement kActionPlace{anchor::kBottom, {0, 150}, {640, 160}};

// Both callbacks of an advert are optional, and an empty one is skipped here.
void RunIfSet(const Action& action)
{
    if (action) {
        Guarded(action);
    }
}

/// Plays the advert on its canvas, and holds back the way out until its time is up.
class AdvertPlayer : public Component {
public:
    explicit AdvertPlayer(FullScreenAdvert advert) : _advert(std::move(advert)) {}

protected:
    void OnCreate() override
    {
        AddTouchArea(Node(), "Backdrop", kFillParent, kBlack);
        _stage.emplace(Node(), IsRewarded() ? "Halo or horns? Try them both!" : "Heaven or hell? You decide!");
        AddAdvertTag(Node(), {anchor::kTopLeft, {84, -100}, {88, 56}});
        if (IsRewarded()) {
            AddCountdown();
        }
        // Sets up age 0 at once, since the countdown's number is still blank and the first Advance
        // is yet to come.
        Pose();

        Application& application = Application::Current();
        // Component updates stop with the pause; the input stage does not.
        application.Schedule(FrameStage::Input, {this, &AdvertPlayer::Advance});
        if (_advert.PausesGame) {
            application.Pause();
        }
    }

private:
    bool IsRewarded() const { return _advert.Kind == AdKind::Rewarded; }
    float Duration() const { return IsRewarded() ? kRewardedSeconds : kInterstitialSeconds; }

    // Everything here hangs from one node, so Advance can remove the plate, the dial and the skip
    // button together.
    void AddCountdown()
    {
        _countdown = AddElement(Node(), "Countdown");
        engine::Node& plate =
            AddImage(*_countdown, "Plate", dialog_skin::Rounded(64), kActionPlace, Rgb(0x3C0C26, 0.88f)).Node();
        AddLabel(plate, "Text", "Reward in", {.Size = 68}, {.At = anchor::kFill, .Offset = {-66, 0}});
        engine::Node& dial =
            AddImage(plate, "Dial", pictures::Ring(), {anchor::kRight, {-100, 0}}, kWhite.WithAlpha(0.2f)).Node();
        _ring = AddImage(dial, "Ring", pictures::Ring(), {}, kGold);
        // Lets Pose draw the remaining time as an arc through FillAmount.
        _ring->Fill = FillMode::Radial;
        _secondsLeft = AddLabel(dial, "Seconds", "", {.Size = 64});

        Button& skip = AddButton(*_countdown, advert_nodes::kSkipButton, dialog_skin::Rounded(46),
                                 {anchor::kTopRight, {-140, -100}, {200, 96}});
        skip.Node().Get<Image>().Tint = kControlColor;
        AddLabel(skip.Node(), "Text", "Skip", {.Size = 48});
        skip.Clicked.Add(this, &AdvertPlayer::Close);
    }

    void AddWaysOut()
    {
        Button& close = AddButton(Node(), advert_nodes::kCloseButton, pictures::Disc(), kTopRight);
        close.Node().Get<Image>().Tint = kControlColor;
        AddImage(close.Node(), "Ring", pictures::Ring());
        AddImage(close.Node(), "Cross", pictures::Cross());
        close.Clicked.Add(this, &AdvertPlayer::Close);

        // It says what it does, which is what the cross does: a house advert has nowhere else to take the player.
        Button& action =
            dialog_skin::AddTextButton(Node(), advert_nodes::kActionButton,
                                       IsRewarded() ? "Collect reward" : "Keep playing", Rgb(0x46D13C), kActionPlace);
        action.Clicked.Add(this, &AdvertPlayer::Close);
        _actionButton = action.Node();
    }

    void Advance()
    {
        _age += Time::UnscaledDelta();
        // The action button doubles as the mark that the time is up. AddWaysOut sets it, so this
        // block, and with it the reward, runs once however long the advert stays open.
        if (_age >= Duration() && !_actionButton) {
            AddWaysOut();
            if (IsRewarded()) {
                _countdown->Destroy();
                RunIfSet(_advert.OnRewarded);
            }
        }
        Pose();
    }

    void Pose()
    {
        _stage->ShowAt(_age);
        // An interstitial has no countdown, so its ring and number are never set and must not be
        // touched.
        if (_countdown) {
            _ring->FillAmount = 1 - _age / Duration();
            // Rounding up shows 5 at the start and 1 through the last second. At an age of 1.2 of
            // 5 seconds the ring is 0.76 full and the number is 4.
            _secondsLeft->Text = std::to_string(static_cast<int>(std::ceil(Duration() - _age)));
        }
        if (_actionButton) {
            const float shownFor = _age - Duration();
            // The button springs from 0.6 to full size in 0.3 seconds, while the sine makes it
            // swell and shrink by 0.03 about once a second (2 * pi / 6 = 1.05).
            _actionButton->SetLocalScale(0.6f + 0.4f * Evaluate(Ease::OutBack, shownFor / 0.3f) +
                                         0.03f * std::sin(shownFor * 6));
        }
    }

    // Undoes what OnCreate did before it tells the caller: the canvas goes, the game resumes only
    // if this advert paused it, and OnClosed comes last so that it may count on both.
    void Close()
    {
        Node().Destroy();
        if (_advert.PausesGame) {
            Application::Current().Resume();
        }
        RunIfSet(_advert.OnClosed);
    }

    FullScreenAdvert _advert;
    std::optional<AdvertStage> _stage;
    Ref<engine::Node> _countdown;
    Ref<Image> _ring;
    Ref<Label> _secondsLeft;
    Ref<engine::Node> _actionButton;
    float _age = 0;
};

}  // namespace

void ShowFullScreenAdvert(FullScreenAdvert advert)
{
    // The kind must be read before the advert is moved into the player below.
    const char* name = advert.Kind == AdKind::Rewarded ? advert_nodes::kRewarded : advert_nodes::kInterstitial;
    Canvas& canvas = AddCanvas(SceneRoot(), name, kAdvertOrder);
    // Its black backdrop hides the game, which is then not drawn while the advert shows.
    canvas.CoversScreen = true;
    canvas.Node().Add<AdvertPlayer>(std::move(advert));
}

}  // namespace services
