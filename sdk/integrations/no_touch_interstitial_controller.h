#pragma once

#include "engine/motion/animator.h"
#include "engine/motion/routine.h"
#include "sdk/core/values/value.h"

namespace sdk {

/// Shows an interstitial, after a countdown, to a player who has stopped touching the screen during a level.
class NoTouchInterstitialController : public engine::Component {
public:
    static constexpr const char* kCountdownClip = "CountDownParent_Enter";
    static constexpr const char* kTouchExitClip = "CountDownParent_TouchExit";

    /// Seconds without a touch before the countdown.
    float AnimationStartTime = 5;
    float AnimationDuration = 3.35f;
    /// Plays the two clips; it may be missing.
    engine::Ref<engine::Animator> Animation;

    /// Begins the idle wait afresh, activating the node if need be.
    void Enable();
    void Disable();

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;

    void StartFlow();
    void StopFlow();
    void BreakOff();
    engine::Routine WaitForIdleness();
    engine::Routine CountDown();
    void PlayAd(const Value& payload);
    void OnIntDisplayed(const Value& payload);

    engine::RoutineHandle _flow;
    bool _canShow = false;
    bool _interacting = false;
    bool _waitingForAd = false;
    bool _listensForLoad = false;
    bool _listensForDisplay = false;
};

/// Makes a child with a controller and its countdown. It stays inactive, and costs nothing, until it is first enabled.
NoTouchInterstitialController& AddNoTouchInterstitial(engine::Node& parent);

}  // namespace sdk
