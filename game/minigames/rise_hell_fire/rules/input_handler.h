#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace game::rise_hell_fire {

class HellFireHandler;

/// The area that takes the rubbing. Only the first finger counts, and nothing once the game is over.
///
/// Each stroke longer than the threshold, up or down, is counted on the drag after the one that crossed it, and the
/// next stroke is measured from there. A stroke that crossed just before the finger lifted is counted at the first
/// drag of the next press.
class RiseHellFireInputHandler : public engine::Component, public engine::IPressHandler, public engine::IDragHandler {
public:
    /// The length of a stroke, as a share of the screen's height.
    float DragDataClampValueY = 0.1f;
    engine::Ref<HellFireHandler> Handler;

    engine::Event<> SwipeUpAndDown;
    engine::Event<> PointerDown;
    engine::Event<> Release;

    /// A press is in progress.
    bool PointEventStarted() const { return _pointEventStarted; }
    void Init();

    void OnPointerDown(const engine::PointerEvent& pointer) override;
    void OnPointerUp(const engine::PointerEvent& pointer) override;
    void OnDrag(const engine::PointerEvent& pointer) override;

protected:
    /// A hidden area hears no release.
    void OnDisable() override { _pointEventStarted = false; }

private:
    bool IsHeard(const engine::PointerEvent& pointer) const;

    bool _swipedUp = false;
    bool _swipedDown = false;
    bool _initialFeedbackGiven = false;
    bool _pointEventStarted = false;
    /// Where the stroke is measured from, in pixels of height.
    float _touchStartPointerEventDataY = 0;
};

}  // namespace game::rise_hell_fire
