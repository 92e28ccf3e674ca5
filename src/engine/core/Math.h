#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <concepts>
#include <limits>

namespace Engine {

// Default-constructed vectors are zero, rotations and matrices the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// The game's arithmetic where it differs from GLM's. Axes are left-handed with y up and +z forward, angles are in
/// degrees, and positive yaw turns clockwise seen from above.
namespace Math {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegToRad = Pi / 180.0f;
inline constexpr float RadToDeg = 180.0f / Pi;

inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};

/// Unlike `std::clamp` it allows `min` above `max`; `min` is tested first.
template <class T>
constexpr T Clamp(T value, T min, T max) {
    return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

/// +1 for zero.
constexpr float Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
float SmoothStep(float from, float to, float t);

/// Halves go to the even neighbour.
inline float Round(float value) {
    return std::nearbyint(value);
}

/// `value` truncated to a whole number of type `Whole`, held at its ends, and 0 for NaN. A plain cast of a number
/// out of range, which a setting or a reply can make, is undefined.
template <std::integral Whole>
Whole TruncateTo(double value) {
    using Limits = std::numeric_limits<Whole>;
    if (std::isnan(value))
        return 0;
    // The largest 64-bit value rounds up to 2^63 as a double, so that these tests also catch that.
    if (value <= static_cast<double>(Limits::min()))
        return Limits::min();
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    return static_cast<Whole>(value);
}

/// Conversions to int saturate, and give 0 for NaN.
inline int TruncateToInt(float value) {
    return TruncateTo<int>(value);
}
inline int RoundToInt(float value) {
    return TruncateToInt(Round(value));
}
inline int FloorToInt(float value) {
    return TruncateToInt(std::floor(value));
}
inline int CeilToInt(float value) {
    return TruncateToInt(std::ceil(value));
}

/// `value` wrapped into [0, length).
float Repeat(float value, float length);

/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

/// A critically damped spring that reaches `target` in about `smoothTime`; `velocity` carries over between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);

/// Zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);

inline float SqrLength(Vec3 vector) {
    return glm::dot(vector, vector);
}
inline Vec3 Flat(Vec3 vector) {
    return {vector.x, 0.0f, vector.z};
}
Vec3 ClampLength(Vec3 vector, float maxLength);
Vec3 Project(Vec3 vector, Vec3 onto);

/// From 0 to 180; 0 when either vector is zero.
float Angle(Vec3 from, Vec3 to);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

/// Rolls about z, then pitches about x, then yaws about y.
Quat Euler(float x, float y, float z);
inline Quat Euler(Vec3 angles) {
    return Euler(angles.x, angles.y, angles.z);
}

/// The reverse of `Euler`, each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);

Quat AngleAxis(float degrees, Vec3 axis);
Quat FromToRotation(Vec3 from, Vec3 to);

/// Turns +z to `forward`; the identity for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = Up);

float Angle(Quat from, Quat to);

/// Both take the shorter way and clamp `t`.
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);

} // namespace Math
} // namespace Engine
