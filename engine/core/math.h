#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Space is left-handed: x right, y up, z forward. Angles are in degrees. Nothing here makes a NaN of a zero.
namespace engine {

/// The vector, rotation and matrix types of the whole engine.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Half a turn, in radians, and the world's axes.
inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
/// The rotation that leaves everything as it is.
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// The value held to 0..1.
constexpr float Clamp01(float value)
{
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

/// From a to b, with t held to 0..1.
template <class T>
constexpr T Lerp(const T& a, const T& b, float t)
{
    return a + (b - a) * Clamp01(t);
}

/// Where the value lies between a and b, held to 0..1; 0 when they are equal.
constexpr float InverseLerp(float a, float b, float value)
{
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}

/// Rises smoothly from 0 at `from` to 1 at `to`, which may lie in either order.
constexpr float SmoothStep(float from, float to, float value)
{
    const float t = InverseLerp(from, to, value);
    return t * t * (3 - 2 * t);
}

/// The nearest integer, the even one on a half; saturates instead of overflowing.
int RoundToInt(float value);
/// The value wrapped into [0, length).
float Wrap(float value, float length);
/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
float SinDegrees(float degrees);
float CosDegrees(float degrees);

/// Moves towards the target by at most maxStep, and stops there.
float MoveTowards(float current, float target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);
/// One step of a critically damped spring that arrives in about smoothTime seconds and never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

/// The direction of a vector, or zero if it has none.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
Vec2 ClampLength(Vec2 vector, float maxLength);
Vec3 ClampLength(Vec3 vector, float maxLength);
/// The unsigned angle between two vectors.
float AngleBetween(Vec3 a, Vec3 b);

/// The rotation about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// The Euler angles of a rotation, each in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation that turns +z to `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat Slerp(Quat from, Quat to, float t);

/// A place, a turn and a size, written the way a layout table wants them: `{.Position = {0, 1, 0}, .Scale = Vec3(2)}`.
struct Pose {
    /// In the parent's space, with the rotation in degrees, as FromEuler reads them.
    Vec3 Position{0};
    Vec3 Euler{0};
    Vec3 Scale{1};

    /// Scale first, then rotation, then position.
    Mat4 ToMatrix() const;
};

/// Scale first, then rotation, then position.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace engine
