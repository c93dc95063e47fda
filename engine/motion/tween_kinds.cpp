/*
 * Builds the various tweens out of one kind of job, by giving it functions to read and write a
 * value and an end to reach. Those that change a node's transform read their start when the tween
 * begins, while those that hand out values are given both ends beforehand. All values travel as
 * four numbers, whatever their real size, so that the runner needs a single interpolation. Delays
 * and repeats are jobs that write nothing and only let their time run out.
 */
#include "engine/motion/tween.h"
#include "engine/motion/tween_runner.h"

namespace engine {
namespace {

// The values serve as indices into a vector, so their order matters.
enum Axis { X, Y, Z };

/// A part of a node's transform that is three numbers.
struct Property {
    Vec3 (Node::*Get)() const;
    Node& (Node::*Set)(Vec3);
    // Makes the job take the short way round to each angle, instead of running through the plain
    // difference of the numbers.
    bool IsAngular = false;
};

// The closures keep references to these properties, so whatever is passed to ChangeAll or
// ChangeOne must live as long as the tween, as these constants do.
constexpr Property kPosition{&Node::Position, &Node::SetPosition};
constexpr Property kLocalPosition{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Property kScale{&Node::LocalScale, &Node::SetLocalScale};
constexpr Property kEuler{&Node::Euler, &Node::SetEuler, true};
constexpr Property kLocalEuler{&Node::LocalEuler, &Node::SetLocalEuler, true};

// The closures below may hold the node by reference: a job never runs once its owner is dead.

Tween ChangeAll(Node& node, const Property& property, Vec3 to, float seconds)
{
    return TweenRunner::Start(node, seconds, [&](TweenJob& job) {
        // Called once, when the delay is over, so that changes made to the node in the meantime
        // count.
        job.Read = [&node, &property] { return Vec4((node.*property.Get)(), 0); };
        job.Write = [&node, &property](Vec4 value) { (node.*property.Set)(Vec3(value)); };
        job.To = Vec4(to, 0);
        job.IsAngular = property.IsAngular;
    });
}

/// Leaves the other two numbers to whoever else is changing them.
Tween ChangeOne(Node& node, const Property& property, Axis axis, float to, float seconds)
{
    return TweenRunner::Start(node, seconds, [&](TweenJob& job) {
        // The one number fills all four places, and the end value does the same, but only x is
        // written back.
        job.Read = [&node, &property, axis] { return Vec4((node.*property.Get)()[axis]); };
        job.Write = [&node, &property, axis](Vec4 value) {
            // Read afresh in each step. Values kept from the start would undo a MoveY that runs
            // beside a MoveX.
            Vec3 all = (node.*property.Get)();
            all[axis] = value.x;
            (node.*property.Set)(all);
        };
        job.To = Vec4(to);
        job.IsAngular = property.IsAngular;
    });
}

/// Hands `turn` the degrees added in each step, so that the turn combines with any other.
template <class Turn>
Tween TurnBy(Node& node, float degrees, float seconds, Turn turn)
{
    // The exchange returns the angle reached so far and stores the new one. Angles of 30, 60 and
    // 90 thus become three turns of 30. When an ease swings back or a loop starts over, the
    // difference is negative and the node turns back by it.
    return Tween::Value(node, 0, degrees, seconds,
                        [turn, done = 0.0f](float angle) mutable { turn(angle - std::exchange(done, angle)); });
}

// Sets the start directly and leaves Read empty, so beginning the job does not replace it. With a
// null write the job is a mere timer.
Tween Between(Node& owner, Vec4 from, Vec4 to, float seconds, std::function<void(Vec4)> write)
{
    return TweenRunner::Start(owner, seconds, [&](TweenJob& job) {
        job.From = from;
        job.To = to;
        job.Write = std::move(write);
    });
}

}  // namespace

Tween Tween::Move(Node& node, Vec3 to, float seconds)
{
    return ChangeAll(node, kPosition, to, seconds);
}

Tween Tween::MoveX(Node& node, float to, float seconds)
{
    return ChangeOne(node, kPosition, X, to, seconds);
}

Tween Tween::MoveY(Node& node, float to, float seconds)
{
    return ChangeOne(node, kPosition, Y, to, seconds);
}

Tween Tween::MoveZ(Node& node, float to, float seconds)
{
    return ChangeOne(node, kPosition, Z, to, seconds);
}

Tween Tween::MoveLocal(Node& node, Vec3 to, float seconds)
{
    return ChangeAll(node, kLocalPosition, to, seconds);
}

Tween Tween::MoveLocalX(Node& node, float to, float seconds)
{
    return ChangeOne(node, kLocalPosition, X, to, seconds);
}

Tween Tween::MoveLocalY(Node& node, float to, float seconds)
{
    return ChangeOne(node, kLocalPosition, Y, to, seconds);
}

Tween Tween::MoveLocalZ(Node& node, float to, float seconds)
{
    return ChangeOne(node, kLocalPosition, Z, to, seconds);
}

Tween Tween::Scale(Node& node, Vec3 to, float seconds)
{
    return ChangeAll(node, kScale, to, seconds);
}

Tween Tween::Rotate(Node& node, Vec3 toDegrees, float seconds)
{
    return ChangeAll(node, kEuler, toDegrees, seconds);
}

Tween Tween::RotateLocal(Node& node, Vec3 toDegrees, float seconds)
{
    return ChangeAll(node, kLocalEuler, toDegrees, seconds);
}

Tween Tween::RotateX(Node& node, float toDegrees, float seconds)
{
    // Past 90 degrees of pitch, yaw and roll read back flipped, so they are read only once.
    return TweenRunner::Start(node, seconds, [&](TweenJob& job) {
        job.Read = [&node] { return Vec4(node.Euler(), 0); };
        // Yaw and roll come from the start value, which is read before the first write, so another
        // tween of those two angles would be overwritten. Referring to the job is possible because
        // it owns this closure and the runner holds it by pointer, so it does not move when the
        // list grows.
        job.Write = [&node, &job](Vec4 value) { node.SetEuler({value.x, job.From.y, job.From.z}); };
        job.To = Vec4(toDegrees);
        job.IsAngular = true;
    });
}

Tween Tween::RotateY(Node& node, float toDegrees, float seconds)
{
    return ChangeOne(node, kEuler, Y, toDegrees, seconds);
}

Tween Tween::RotateZ(Node& node, float toDegrees, float seconds)
{
    return ChangeOne(node, kEuler, Z, toDegrees, seconds);
}

Tween Tween::RotateLocalZ(Node& node, float toDegrees, float seconds)
{
    return ChangeOne(node, kLocalEuler, Z, toDegrees, seconds);
}

// The step is multiplied on the left of the rotation, which turns the node about the axis as it
// lies in the world.
Tween Tween::RotateAround(Node& node, Vec3 axis, float degrees, float seconds)
{
    return TurnBy(node, degrees, seconds,
                  [&node, axis](float step) { node.SetRotation(AngleAxis(step, axis) * node.Rotation()); });
}

// The step is multiplied on the right, so the axis is taken in the node's own frame and turns
// along with it.
Tween Tween::RotateAroundLocal(Node& node, Vec3 axis, float degrees, float seconds)
{
    return TurnBy(node, degrees, seconds,
                  [&node, axis](float step) { node.SetLocalRotation(node.LocalRotation() * AngleAxis(step, axis)); });
}

Tween Tween::Value(Node& owner, float from, float to, float seconds, std::function<void(float)> apply)
{
    return Between(owner, Vec4(from), Vec4(to), seconds, [apply = std::move(apply)](Vec4 value) {
        // The function may be empty here, and the tween then only takes up its time.
        if (apply) {
            apply(value.x);
        }
    });
}

Tween Tween::Value(Node& owner, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> apply)
{
    // The fourth number is padding, 0 at both ends, and is dropped before the call.
    return Between(owner, Vec4(from, 0), Vec4(to, 0), seconds,
                   [apply = std::move(apply)](Vec4 value) { apply(Vec3(value)); });
}

Tween Tween::Value(Node& owner, Color from, Color to, float seconds, std::function<void(Color)> apply)
{
    return Between(owner, from.ToVec4(), to.ToVec4(), seconds, [apply = std::move(apply)](Vec4 value) {
        apply({value.r, value.g, value.b, value.a});
    });
}

Tween Tween::After(Node& owner, float seconds, Action action)
{
    // The wait is the duration of the pass, not its delay, so Delayed adds to it and SetDuration
    // alters it. Even with zero seconds the action runs from the runner, not inside this call.
    return Between(owner, {}, {}, seconds, nullptr).OnComplete(std::move(action));
}

Tween Tween::Repeat(Node& owner, float firstDelay, float period, Action action)
{
    // Shared, so that an action which counts its calls is one action at the first call and at the later ones.
    const auto call = [shared = std::make_shared<Action>(std::move(action))] { (*shared)(); };
    // The start callback makes the first call when the delay ends, and the end of each pass makes
    // the later ones. With 0.5 and 0.11 they fall at 0.5, 0.61 and 0.72. Calling Delayed on the
    // result replaces the first delay.
    return Between(owner, {}, {}, period, nullptr).Delayed(firstDelay).Loop().OnStart(call).OnLoop(call);
}

}  // namespace engine
