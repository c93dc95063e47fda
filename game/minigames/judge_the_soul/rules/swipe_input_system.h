#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace game::judge_the_soul {

/// Reads the first finger as a verdict. Up or left is towards heaven, down or right towards hell.
class SwipeInputSystem : public engine::Component, public engine::IPressHandler, public engine::IDragHandler {
public:
    /// The axis along which a touch is read.
    enum class DragChoice { UpDown, LeftRight, NotDecided };

    engine::Event<> SwipeUp;
    engine::Event<> SwipeDown;
    engine::Event<> PointerDown;
    /// From -1, all the way to heaven, to 1.
    engine::Event<float> Drag;
    /// Let go without a swipe.
    engine::Event<> Release;

    /// The shares of the screen's width and height that make a full preview.
    float DragDataClampValueX = 0.22f;
    float DragDataClampValueY = 0.14f;
    /// A touch is being followed. Clear it to ignore the rest of that touch.
    bool PointEventStarted = false;

    void Init();

    void OnPointerDown(const engine::PointerEvent& pointer) override;
    void OnDrag(const engine::PointerEvent& pointer) override;
    void OnPointerUp(const engine::PointerEvent& pointer) override;

protected:
    /// With NotDecided, each touch chooses its axis by its first movement.
    explicit SwipeInputSystem(DragChoice axis) : _axis(axis) {}

private:
    bool IsFollowing(const engine::PointerEvent& pointer) const;
    /// How far the finger has gone towards hell, in pixels.
    engine::Vec2 TravelOf(const engine::PointerEvent& pointer) const;
    /// The part along the chosen axis; 0 while there is none.
    float AlongAxis(engine::Vec2 vector) const;

    const DragChoice _axis;
    DragChoice _dragChoice = DragChoice::NotDecided;
    engine::Vec2 _dragDataCompleteToOne{1};
    engine::Vec2 _touchStart{0};
};

/// Up or down.
class VerticalInputHandler final : public SwipeInputSystem {
public:
    VerticalInputHandler() : SwipeInputSystem(DragChoice::UpDown) {}
};

/// Left or right.
class HorizontalInputHandler final : public SwipeInputSystem {
public:
    HorizontalInputHandler() : SwipeInputSystem(DragChoice::LeftRight) {}
};

/// The heaven twin's name for it.
using HorizontalInputSystem = HorizontalInputHandler;

/// Whichever way the touch sets off.
class DoubleInputHandler final : public SwipeInputSystem {
public:
    DoubleInputHandler() : SwipeInputSystem(DragChoice::NotDecided) {}
};

}  // namespace game::judge_the_soul
