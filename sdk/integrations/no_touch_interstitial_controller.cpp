/*
 * Runs a cycle of idle wait, countdown and interstitial request as one routine at a time, held in
 * _flow. A touch cuts the cycle short and its release starts it again; a displayed advert starts
 * it again too. If no advert is ready after the wait, the cycle pauses with _waitingForAd set
 * until the load event calls PlayAd, which goes straight to the countdown.
 */
#include "sdk/integrations/no_touch_interstitial_controller.h"

#include "engine/core/log.h"
#include "engine/ui/input.h"
#include "sdk/core/quillox_sdk.h"

namespace sdk {

using QuilloxEvent::Advertisement::Interstitial::ON_AD_DISPLAYED_EVENT;
using QuilloxEvent::Advertisement::Interstitial::ON_AD_LOADED_EVENT;

void NoTouchInterstitialController::Enable()
{
    Node().SetActive(true);
    // StartFlow checks this flag, so it has to be set first.
    _canShow = true;
    StartFlow();
}

void NoTouchInterstitialController::Disable()
{
    BreakOff();
    _canShow = false;
}

void NoTouchInterstitialController::OnCreate()
{
    engine::Log::Error("NoTouchInterstitialController active!");
}

void NoTouchInterstitialController::OnUpdate()
{
    const bool isTouched = engine::Input::TouchCount() > 0;
    // Acts just on the frame in which touching begins or ends; a finger that stays down does not
    // restart anything.
    if (std::exchange(_interacting, isTouched) != isTouched) {
        isTouched ? BreakOff() : StartFlow();
    }
}

void NoTouchInterstitialController::StartFlow()
{
    // A countdown that is cut short must not run on to an advert that will not come.
    if (_flow.IsRunning()) {
        BreakOff();
    }
    // While an advert is awaited, a released touch starts no new wait, as PlayAd will resume the
    // cycle.
    if (_canShow && !_waitingForAd) {
        _flow = engine::StartRoutine(*this, WaitForIdleness());
    }
}

void NoTouchInterstitialController::StopFlow()
{
    std::exchange(_flow, {}).Stop();
}

void NoTouchInterstitialController::BreakOff()
{
    // The exit clip starts from a card at full size, so it is played only over a running
    // countdown; otherwise the card would flash up at a touch.
    if (Animation && Animation->IsRunning() && Animation->StateName() == kCountdownClip) {
        Animation->Play(kTouchExitClip);
    }
    StopFlow();
}

engine::Routine NoTouchInterstitialController::WaitForIdleness()
{
    co_await engine::Seconds(AnimationStartTime);
    if (QuilloxSDK::IsInterstitialAdReady()) {
        co_await CountDown();
        co_return;
    }
    // The flag outlives this routine, so repeated waits do not register PlayAd twice.
    if (!std::exchange(_listensForLoad, true)) {
        QuilloxSDK::AddListener(ON_AD_LOADED_EVENT, {this, &NoTouchInterstitialController::PlayAd});
    }
    _waitingForAd = true;
}

engine::Routine NoTouchInterstitialController::CountDown()
{
    // From here on an advert is at hand, and a further load event must not start another countdown
    // over this one.
    if (std::exchange(_listensForLoad, false)) {
        QuilloxSDK::RemoveListener(ON_AD_LOADED_EVENT, {this, &NoTouchInterstitialController::PlayAd});
    }
    if (Animation) {
        Animation->Play(kCountdownClip);
    }
    // With the default times, the request comes about 5 + 3.35 = 8.35 seconds after the last touch
    // if an advert was ready.
    co_await engine::Seconds(AnimationDuration);

    // The listener of a request that showed nothing is still there, and a second one would count the advert twice.
    if (!std::exchange(_listensForDisplay, true)) {
        QuilloxSDK::AddListener(ON_AD_DISPLAYED_EVENT, {this, &NoTouchInterstitialController::OnIntDisplayed});
    }
    QuilloxSDK::ShowInterstitialAdGapless("NoTouch");
}

void NoTouchInterstitialController::PlayAd(const Value& /*payload*/)
{
    _waitingForAd = false;
    // The listener can outlast a Disable, so after a new Enable an idle wait may be running here;
    // it is replaced, not doubled.
    StopFlow();
    if (_canShow) {
        _flow = engine::StartRoutine(*this, CountDown());
    }
}

void NoTouchInterstitialController::OnIntDisplayed(const Value& /*payload*/)
{
    _listensForDisplay = false;
    QuilloxSDK::RemoveListener(ON_AD_DISPLAYED_EVENT, {this, &NoTouchInterstitialController::OnIntDisplayed});
    QuilloxSDK::SendAnalyticEvent("AD_INT_SHOWN_NT");
    StartFlow();
}

}  // namespace sdk
