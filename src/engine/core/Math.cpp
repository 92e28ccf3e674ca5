/*
 * Does the float, vector and rotation arithmetic behind the header's declarations. The direction
 * and rotation code rests on `NormalizedOrZero`, whose result is exactly zero for a vector too
 * short to have a direction, so callers compare with `Vec3()` to pick a fallback. Nothing is kept
 * between calls: a spring's velocity lives with its caller.
 */
#include "engine/core/Math.h"

#include <algorithm>

namespace Engine::Math {
namespace {

constexpr float ShortestLength = 1e-5f;

template <class Vector>
Vector NormalizedOrZero(Vector vector) {
    const float length = glm::length(vector);
    return length > ShortestLength ? vector / length : Vector(0.0f);
}

// Solves the spring's motion exactly for the step, so a long frame does not make it unstable. From
// 0 to 10 at rest, with `smoothTime` 1 and `deltaTime` 0.5, the stiffness is 2 and the decay
// 0.368, which gives 2.64 and a velocity of 7.36.
template <class T>
T Spring(T current, T target, T& velocity, float smoothTime, float deltaTime) {
    const float stiffness = 2.0f / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    const T offset = current - target;
    const T drift = (velocity + stiffness * offset) * deltaTime;
    velocity = (velocity - stiffness * drift) * decay;
    return target + (offset + drift) * decay;
}

Vec3 AnyPerpendicular(Vec3 unit) {
    // The cross product with a parallel axis is zero and cannot be normalized, so a vector close
    // to z is crossed with `Up` instead.
    return glm::normalize(glm::cross(std::abs(unit.z) < 0.9f ? Forward : Up, unit));
}

} // namespace

float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

float SmoothStep(float from, float to, float t) {
    return LerpUnclamped(from, to, glm::smoothstep(0.0f, 1.0f, t));
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can lift a tiny negative value to `length` itself, which the range excludes; that
    // and the NaN from a zero length become 0.
    return wrapped >= 0.0f && wrapped < length ? wrapped : 0.0f;
}

float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    return distance <= maxStep || distance == 0.0f ? to : from + (to - from) / distance * maxStep;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return Spring(current, target, velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    return Spring(current, target, velocity, smoothTime, deltaTime);
}

Vec2 Normalized(Vec2 vector) {
    return NormalizedOrZero(vector);
}
Vec3 Normalized(Vec3 vector) {
    return NormalizedOrZero(vector);
}

Vec3 ClampLength(Vec3 vector, float maxLength) {
    return SqrLength(vector) > maxLength * maxLength ? Normalized(vector) * maxLength : vector;
}

Vec3 Project(Vec3 vector, Vec3 onto) {
    const Vec3 unit = Normalized(onto);
    return unit * glm::dot(vector, unit);
}

float Angle(Vec3 from, Vec3 to) {
    const float lengths = std::sqrt(SqrLength(from) * SqrLength(to));
    // Rounding can push the quotient just past 1, where `acos` gives NaN.
    return lengths < 1e-15f ? 0.0f : std::acos(Clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f)) * RadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return Angle(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

Quat Euler(float x, float y, float z) {
    return AngleAxis(y, Up) * AngleAxis(x, Right) * AngleAxis(z, Forward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The matrix columns are the turned axes, and the y of the turned forward axis is minus the
    // sine of the pitch. Pitch thus stays within 90 degrees of level: `Euler(100, 0, 0)` comes
    // back as about (80, 180, 180).
    Vec3 radians{std::asin(Clamp(-axes[2].y, -1.0f, 1.0f)), 0.0f, 0.0f};
    if (std::abs(axes[2].y) < 0.99999f) {
        radians.y = std::atan2(axes[2].x, axes[2].z);
        radians.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        // Looking straight up or down, yaw and roll are the same turn.
        radians.y = std::atan2(-axes[0].z, axes[0].x);
    }
    const Vec3 degrees = radians * RadToDeg;
    return {Repeat(degrees.x, 360.0f), Repeat(degrees.y, 360.0f), Repeat(degrees.z, 360.0f)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3() ? Quat() : glm::angleAxis(degrees * DegToRad, unit);
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const float angle = Angle(from, to);
    const Vec3 axis = Normalized(glm::cross(Normalized(from), Normalized(to)));
    // The cross product is zero for equal and for opposite directions alike. Opposite ones still
    // need an axis, and any perpendicular gives the half turn.
    return AngleAxis(angle, axis == Vec3() && angle > 90.0f ? AnyPerpendicular(Normalized(from)) : axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3())
        return {};
    const Vec3 x = Normalized(glm::cross(up, z));
    // `up` is zero or parallel to `forward` here, so it cannot settle the roll.
    if (x == Vec3())
        return FromToRotation(Forward, z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

float Angle(Quat from, Quat to) {
    // A quaternion and its negative are the same turn, hence the absolute value. Turns under about
    // 0.16 degrees read as 0.
    const float alike = std::abs(glm::dot(from, to));
    return alike > 0.999999f ? 0.0f : 2.0f * std::acos(alike) * RadToDeg;
}

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    return glm::normalize(from * (1.0f - t) + to * (t * Sign(glm::dot(from, to))));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

} // namespace Engine::Math
