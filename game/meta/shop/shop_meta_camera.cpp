/*
 * Moves the shop's camera by drag, pinch, wheel and flight. A drag doesn't touch the node: it sets
 * _targetMovementPosition, which OnUpdate writes to the node. A flight starts from
 * NewSequenceReceived and raises _movingBySequence, which keeps OnUpdate off the node and makes
 * drags, releases and the wheel do nothing until the move tween completes. Whatever else places
 * the node must also set the target, or the next OnUpdate puts the camera back.
 */
#include "game/meta/shop/shop_meta_camera.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/ui/input.h"
#include "game/meta/shop/shop_meta_minigame.h"

namespace game {

using namespace engine;

namespace {

constexpr float kPanGain = 0.5f;
constexpr float kPinchPixelsPerDegree = 10;
constexpr float kDegreesPerNotch = 5;
constexpr float kZoomSeconds = 0.1f;
constexpr float kFlightSeconds = 0.5f;

}  // namespace

void ShopMetaCamera::OnCreate()
{
    _camera = Node().Get<engine::Camera>();
    _startPos = Node().Position();
    _startFov = _camera->FieldOfView;
}

void ShopMetaCamera::OnStart()
{
    // The screen's size in pixels is taken as a point of the viewport on purpose: the pan is tuned to that measure.
    const Vec3 screenDiagonal =
        _camera->ViewportToWorld({Screen::Size(), MovementDepth}) - _camera->ViewportToWorld({0, 0, MovementDepth});
    const float dpiFactor = screenDiagonal.x / Screen::Width();
    _camRight = Normalized(Node().Right()) * dpiFactor;
    // Dropping y before normalizing keeps a tilted camera's forward step level and as long as the
    // step to the right.
    _camForward = Normalized(Node().Forward() * Vec3(1, 0, 1)) * dpiFactor;
}

void ShopMetaCamera::OnUpdate()
{
    if (!_movingBySequence) {
        Node().SetPosition(_targetMovementPosition);
    }
}

void ShopMetaCamera::Initialize()
{
    Node().SetPosition(_startPos);
    _camera->FieldOfView = _startFov;
    // Reset copies the node's position into the target, so it has to follow the move back to the
    // start; the other way round, OnUpdate would return the camera to where the last visit left
    // it.
    Reset();
    // The event is static and shared by both shops, so a camera listens only from here until
    // Close.
    ShopMetaMinigame::NewSequenceReceived.Add(this, &ShopMetaCamera::OnNewSequenceReceived);
}

void ShopMetaCamera::Close()
{
    _zoomTween.Cancel();
    ShopMetaMinigame::NewSequenceReceived.RemoveAll(this);
}

void ShopMetaCamera::Reset()
{
    _animSeqMoveTween.Cancel();
    _animSeqFOVTween.Cancel();
    _pinching = false;
    _movingBySequence = false;
    _targetMovementPosition = Node().Position();
}

void ShopMetaCamera::OnObjectSelected()
{
    if (_movingBySequence) {
        // A touch in mid-flight neither pans nor pinches but cuts the flight short. The view goes
        // first, because the end of the move is what announces that the flight is over.
        _animSeqFOVTween.Cancel(true);
        _animSeqMoveTween.Cancel(true);
    } else if (Input::TouchCount() > 1) {
        _pinching = true;
    } else {
        _targetMovementPosition = Node().Position();
    }
}

void ShopMetaCamera::OnObjectDragged()
{
    if (_movingBySequence) {
        return;
    }
    if (_pinching) {
        Pinch();
    } else {
        Pan(Input::Touches().at(0).Delta);
    }
}

void ShopMetaCamera::OnObjectReleased()
{
    if (_movingBySequence) {
        return;
    }
    if (Input::TouchCount() == 2) {
        _pinching = false;
    }
    _targetMovementPosition = Node().Position();
}

void ShopMetaCamera::OnWheelTurned(float notches)
{
    if (!_movingBySequence) {
        Zoom(-notches * kDegreesPerNotch);
    }
}

void ShopMetaCamera::Pinch()
{
    // One finger may have left without clearing the flag. This drag is then spent on clearing it,
    // and the next one pans.
    if (Input::TouchCount() < 2) {
        _pinching = false;
        return;
    }
    const Touch& first = Input::Touches()[0];
    const Touch& second = Input::Touches()[1];
    // Position minus Delta is where a finger was before this movement. If the fingers were 200
    // pixels apart and are now 250, the increment is (200 - 250) / 10 = -5 degrees, which zooms
    // in.
    const float previous = glm::distance(first.Position - first.Delta, second.Position - second.Delta);
    Zoom((previous - glm::distance(first.Position, second.Position)) / kPinchPixelsPerDegree);
}

void ShopMetaCamera::Pan(Vec2 pixels)
{
    const Vec3 wanted = Node().Position() - kPanGain * (pixels.x * _camRight + pixels.y * _camForward);
    // The y of these Vec2s holds the world's z. A wanted x of 250 and z of -320 become 200 and
    // -300, and the height is set to kHeight, so the first pan after a flight also leaves the
    // flight's height.
    const Vec2 allowed = glm::clamp(Vec2(wanted.x, wanted.z), kPanMin, kPanMax);
    _targetMovementPosition = {allowed.x, kHeight, allowed.y};
}

void ShopMetaCamera::Zoom(float increment)
{
    _zoomTween.Cancel();
    // Counts from the view reached so far, so a new zoom drops what was left of the one before. At
    // 58 degrees an increment of 5 ends at 60, not 63.
    _zoomTween =
        TweenFieldOfView(std::clamp(_camera->FieldOfView + increment, kNarrowestView, kWidestView), kZoomSeconds);
}

void ShopMetaCamera::OnNewSequenceReceived(const AnimationSequence& sequence)
{
    if (_movingBySequence) {
        return;
    }
    _pinching = false;
    _movingBySequence = true;

    const Vec3 goal = sequence.GoToPosition + kUp * kFlightLift;
    _animSeqMoveTween = Tween::Move(Node(), goal, kFlightSeconds).Unscaled().OnComplete([this, goal] {
        Node().SetPosition(goal);
        // The target takes over the goal before the flag falls, or OnUpdate would pull the camera
        // back to where it took off. The event comes last, so that a listener finds the flight
        // finished and can ask for another.
        _targetMovementPosition = goal;
        _movingBySequence = false;
        SequenceCompleted.Raise();
    });
    const float view = sequence.FiledOfView;
    _animSeqFOVTween = TweenFieldOfView(view, kFlightSeconds).OnComplete([this, view] { _camera->FieldOfView = view; });
}

Tween ShopMetaCamera::TweenFieldOfView(float to, float seconds)
{
    const auto apply = [this](float degrees) { _camera->FieldOfView = degrees; };
    return Tween::Value(Node(), _camera->FieldOfView, to, seconds, apply).Unscaled();
}

}  // namespace game
