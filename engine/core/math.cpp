/*
 * Works out the engine's scalar, vector and rotation helpers, taking and giving angles in degrees
 * and turning them to radians only for the library calls. Input without a direction or a length is
 * caught first, so a zero vector gives zero or no rotation instead of a division by zero. The Vec2
 * and Vec3 overloads share the templates below, and the scalar SmoothDamp runs the vector one.
 * Nothing is kept between calls: a spring's velocity belongs to the caller.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace engine {
namespace {

/// Shorter vectors have no direction worth keeping.
constexpr float kTinyLength = 1e-5f;
/// Beyond this sine of the pitch, yaw and roll turn about the same axis and cannot be told apart.
constexpr float kGimbalLock = 0.999999f;
/// Rounding leaves a zero angle slightly negative, which must not read back as 359.9999.
constexpr float kAngleNoise = 1e-3f;
// Keeps the spring's stiffness finite when smoothTime is zero or negative: it is then 2 / 0.0001 =
// 20000.
constexpr float kShortestSmoothTime = 1e-4f;

template <class Vector>
Vector DirectionOf(Vector vector)
{
    const float length = glm::length(vector);
    return length > kTinyLength ? vector / length : Vector(0);
}

template <class Vector>
Vector Shortened(Vector vector, float maxLength)
{
    return glm::length(vector) > maxLength ? DirectionOf(vector) * maxLength : vector;
}

float ToPositiveDegrees(float radians)
{
    const float degrees = glm::degrees(radians);
    // Without the noise test, -0.0005 would wrap to 359.9995.
    return std::abs(degrees) < kAngleNoise ? 0 : Wrap(degrees, 360);
}

}  // namespace

int RoundToInt(float value)
{
    using Limits = std::numeric_limits<int>;
    // A double holds both int limits exactly, which a float does not, so the clamp below is exact.
    // It has to come before the cast, because converting a value out of range is undefined. NaN
    // becomes 0.
    const double rounded = std::isnan(value) ? 0 : std::nearbyint(static_cast<double>(value));
    return static_cast<int>(std::clamp<double>(rounded, Limits::min(), Limits::max()));
}

float Wrap(float value, float length)
{
    if (length <= 0) {
        return 0;
    }
    // Rounding down carries negatives up into the range: -30 in 360 is -30 + 360 = 330.
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value can round to exactly `length`, which lies outside the range, so it
    // becomes 0. NaN fails both tests and ends as 0 too.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to)
{
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it is 340, which becomes
    // -20. Exactly half a turn stays 180.
    const float turn = Wrap(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float SinDegrees(float degrees)
{
    return std::sin(glm::radians(degrees));
}

float CosDegrees(float degrees)
{
    return std::cos(glm::radians(degrees));
}

float MoveTowards(float current, float target, float maxStep)
{
    // Within reach the target itself is returned, so callers may compare for equality and no
    // rounding makes the value swing around it.
    return std::abs(target - current) <= maxStep ? target : current + std::copysign(1.0f, target - current) * maxStep;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep)
{
    const float distance = glm::distance(current, target);
    // The test for zero matters when maxStep is negative, since the first test then fails and the
    // division would make a NaN.
    return distance <= maxStep || distance == 0 ? target : current + (target - current) * (maxStep / distance);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime)
{
    // The other two axes stay zero, so the vector spring moves along x alone. The new velocity
    // must be copied back for the next step.
    Vec3 along{velocity, 0, 0};
    const float next = SmoothDamp(Vec3(current, 0, 0), Vec3(target, 0, 0), along, smoothTime, deltaTime).x;
    velocity = along.x;
    return next;
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime)
{
    // The exact solution of the spring over this step, so any frame rate gives the same path.
    const float stiffness = 2 / std::max(smoothTime, kShortestSmoothTime);
    const float decay = std::exp(-stiffness * deltaTime);
    const Vec3 offset = current - target;
    // Worked example: from 0 to 1 at rest, with smoothTime 0.2 and a step of 0.1, stiffness is 10
    // and decay 0.368. Offset and drift are both -1, so the next offset is -0.736 and the result
    // 0.264, with a velocity of 3.68.
    const Vec3 drift = (velocity + offset * stiffness) * deltaTime;
    const Vec3 nextOffset = (offset + drift) * decay;
    // The offset has turned to the other side, so the step went past the target. Stopping dead
    // there prevents a swing back.
    if (glm::dot(offset, nextOffset) < 0) {
        velocity = Vec3(0);
        return target;
    }
    velocity = (velocity - drift * stiffness) * decay;
    return target + nextOffset;
}

Vec2 Normalized(Vec2 vector)
{
    return DirectionOf(vector);
}

Vec3 Normalized(Vec3 vector)
{
    return DirectionOf(vector);
}

Vec2 ClampLength(Vec2 vector, float maxLength)
{
    return Shortened(vector, maxLength);
}

Vec3 ClampLength(Vec3 vector, float maxLength)
{
    return Shortened(vector, maxLength);
}

float AngleBetween(Vec3 a, Vec3 b)
{
    // Both values carry the same factor, the product of the lengths, so atan2 needs no unit
    // vectors. It also stays accurate near 0 and 180, where an arc cosine does not.
    const float sine = glm::length(glm::cross(a, b));
    const float cosine = glm::dot(a, b);
    return sine == 0 && cosine == 0 ? 0 : glm::degrees(std::atan2(sine, cosine));
}

Quat FromEuler(Vec3 degrees)
{
    const Vec3 radians = glm::radians(degrees);
    // The rightmost factor acts first, so the order here is what makes it z, then x, then y.
    // ToEuler relies on it.
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation)
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3& right = axes[0];
    const Vec3& up = axes[1];
    const Vec3& forward = axes[2];

    // Pitch comes out between -90 and 90, so other angles may return than went in: a pitch of 100
    // reads back as 80 with yaw and roll both 180.
    const float pitch = std::atan2(-forward.y, std::hypot(forward.x, forward.z));
    const bool locked = std::abs(forward.y) > kGimbalLock;
    const float yaw = locked ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z);
    // When locked, the whole turn is given to yaw, read from the right axis because forward has
    // almost no level part left.
    const float roll = locked ? 0 : std::atan2(right.y, up.y);
    return {ToPositiveDegrees(pitch), ToPositiveDegrees(yaw), ToPositiveDegrees(roll)};
}

Quat AngleAxis(float degrees, Vec3 axis)
{
    const Vec3 direction = Normalized(axis);
    return direction == Vec3(0) ? kNoRotation : glm::angleAxis(glm::radians(degrees), direction);
}

Quat LookRotation(Vec3 forward, Vec3 up)
{
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) {
        return kNoRotation;
    }
    Vec3 x = Normalized(glm::cross(up, z));
    // The cross product vanishes when `up` is zero or parallel to the view.
    if (x == Vec3(0)) {
        // Looking along `up`: any right will do, so stay as near the world's as possible.
        x = std::abs(z.x) < kGimbalLock ? Normalized(kRight - z * z.x) : Normalized(glm::cross(kUp, z));
    }
    // The columns are the turned x, y and z axes. z and x are perpendicular unit vectors, so their
    // cross product needs no normalizing, and `up` need not be square to `forward`.
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Slerp(Quat from, Quat to, float t)
{
    // The slerp takes the shorter way round, and normalizing removes the rounding error that
    // repeated blends would gather.
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Mat4 Pose::ToMatrix() const
{
    return Compose(Position, FromEuler(Euler), Scale);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale)
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The matrix is built from columns. Scaling each axis column stretches along the object's own
    // axes, before the rotation.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace engine
