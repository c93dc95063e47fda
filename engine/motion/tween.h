#pragma once

#include <functional>

#include "engine/core/color.h"
#include "engine/core/delegate.h"
#include "engine/core/time.h"
#include "engine/motion/ease.h"
#include "engine/scene/node.h"

namespace engine {

struct TweenJob;

/// A handle to a change over time, and the functions that start one:
///
///     _opening = Tween::Scale(door, Vec3(1), 0.3f).Eased(Ease::OutBack).OnComplete([this] { Enter(); });
///
/// A tween belongs to its node and ends with it, but runs on while the node is inactive. It is linear, on scaled
/// time, and starts from the value it finds when its delay is over. Every operation on the handle of a finished tween,
/// or on an empty one, does nothing.
class Tween {
public:
    /// Loops or ping-pongs without end.
    static constexpr int kForever = -1;

    /// An empty handle.
    Tween() = default;

    /// To a world position, or one coordinate of it.
    static Tween Move(Node& node, Vec3 to, float seconds);
    static Tween MoveX(Node& node, float to, float seconds);
    static Tween MoveY(Node& node, float to, float seconds);
    static Tween MoveZ(Node& node, float to, float seconds);
    /// To a position in the parent's space, or one coordinate of it.
    static Tween MoveLocal(Node& node, Vec3 to, float seconds);
    static Tween MoveLocalX(Node& node, float to, float seconds);
    static Tween MoveLocalY(Node& node, float to, float seconds);
    static Tween MoveLocalZ(Node& node, float to, float seconds);
    /// To a local scale.
    static Tween Scale(Node& node, Vec3 to, float seconds);

    /// To these Euler angles, each the short way round.
    static Tween Rotate(Node& node, Vec3 toDegrees, float seconds);
    static Tween RotateLocal(Node& node, Vec3 toDegrees, float seconds);
    static Tween RotateX(Node& node, float toDegrees, float seconds);
    static Tween RotateY(Node& node, float toDegrees, float seconds);
    static Tween RotateZ(Node& node, float toDegrees, float seconds);
    static Tween RotateLocalZ(Node& node, float toDegrees, float seconds);
    /// By any number of degrees about a world axis, or about one of the node's own.
    static Tween RotateAround(Node& node, Vec3 axis, float degrees, float seconds);
    static Tween RotateAroundLocal(Node& node, Vec3 axis, float degrees, float seconds);

    /// Hands each value on the way to `apply`.
    static Tween Value(Node& owner, float from, float to, float seconds, std::function<void(float)> apply);
    static Tween Value(Node& owner, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> apply);
    static Tween Value(Node& owner, Color from, Color to, float seconds, std::function<void(Color)> apply);

    /// Calls the action once, after a delay.
    static Tween After(Node& owner, float seconds, Action action);
    /// Calls the action after a first delay, then once every period until cancelled.
    static Tween Repeat(Node& owner, float firstDelay, float period, Action action);

    /// Ends every tween of the node where it is, without completions.
    static void CancelAll(const Node& node);
    static bool IsTweening(const Node& node);

    /// Shapes each pass by an ease, or by a curve over 0..1.
    Tween Eased(Ease ease) const;
    Tween Eased(Curve curve) const;
    /// Waits this long before the tween begins, and reads its start value.
    Tween Delayed(float seconds) const;
    /// Runs while the time scale is 0.
    Tween Unscaled() const { return On(TimeMode::Unscaled); }
    Tween On(TimeMode mode) const;
    /// Plays this many times from the start.
    Tween Loop(int times = kForever) const;
    /// Plays there and back this many times.
    Tween PingPong(int times = kForever) const;
    /// Also ends the tween with this object. Needed when a callback uses something that may die before the node.
    Tween OwnedBy(const Object& owner) const;

    /// Each of these adds to the callbacks already set.
    Tween OnStart(Action action) const;
    /// After each step has been applied.
    Tween OnStep(Action action) const;
    /// At the end of every pass of a loop, the last included.
    Tween OnLoop(Action action) const;
    Tween OnComplete(Action action) const;

    /// Gives a running tween a new end. One that changes a single number takes it from x.
    void Retarget(Vec3 to) const;
    void SetDuration(float seconds) const;
    void Pause() const;
    void Resume() const;
    /// Ends the tween where it is.
    void Cancel() const;
    /// Ends the tween where it is, and runs its completion.
    void CancelWithCompletion() const;
    /// True until it completes or is cancelled, also while delayed or paused.
    bool IsActive() const;

private:
    friend class TweenRunner;
    explicit Tween(Ref<TweenJob> job) : _job(job) {}

    Ref<TweenJob> _job;
};

}  // namespace engine
