#pragma once

#include "engine/core/event.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/ui/rect_transform.h"
#include "game/face/easy_tutorial_handler.h"
#include "game/face/tween_wrapper.h"

namespace game::throw_match {

class ThrowMatchMiniGameManager;

/// The timing bar. Its indicator sweeps from one end to the other and back, a second for the round trip, over a green
/// zone in the middle; the first tap once it sweeps stops it and tells the manager whether it stopped in the green.
///
/// The zone is judged between the two ends of the sweep scaled by the percentage, but drawn as that share of its own,
/// slightly greater, full width: an indicator that only touches the zone's rim has missed.
class FlickMatchBar : public engine::Component {
public:
    engine::Ref<engine::Node> Indicator;
    /// The green zone, centred on the bar. Only its width changes.
    engine::Ref<engine::RectTransform> GreenBar;
    /// Where the hand shows the tap, from the first sweep until the first tap.
    engine::Ref<GenericTutorialBehaviour> Tutorial;

    /// The ends of the sweep, as local x of the indicator, and the zone's drawn width at 100 percent.
    float IndicatorLeftX = -5.8f;
    float IndicatorRightX = 5.8f;
    float GreenBarMaxWidth = 12.51799f;

    /// A tap is taken.
    bool WaitingForInput = false;

    /// For the scene's answers: a new zone is shown, and a tap was judged, true when it was in the green.
    engine::Event<> Shown;
    engine::Event<bool> Judged;

    /// Hides the bar until the first Enable.
    void Initialize(ThrowMatchMiniGameManager& manager);
    /// Shows the bar with a zone of this many percent and the indicator at the left end, and sweeps once it is open.
    void Enable(int percentage);
    /// Closes the bar, and hides it once it is closed.
    void Disable();
    void SetNewPercentage(int percentage);
    void StartIndicatorMovement();
    void OnClick();
    bool IsIndicatorInGreen() const;

    /// The zone's size as a share of the bar.
    float CurrentPercentage() const { return _currentPercentage; }
    bool IsSweeping() const { return _tween.HasActiveTween(); }

    /// How long the indicator takes from one end to the other.
    static constexpr float kHalfSweepSeconds = 0.5f;

private:
    engine::Ref<ThrowMatchMiniGameManager> _gameManager;
    engine::Ref<engine::Animator> _animator;
    float _currentPercentage = 0;
    TweenWrapper _tween;
    /// The pending ends of opening and closing: whichever comes later calls the other off.
    engine::Tween _opening;
    engine::Tween _hiding;
};

}  // namespace game::throw_match
