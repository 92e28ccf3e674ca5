#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Global.h"

/// The engine's clock, in seconds. It moves only when the runtime is given a frame, so whoever runs the frames decides
/// what time is.
namespace Engine::Time {

inline constexpr float FixedDeltaTime = 0.02f;  ///< The length of a physics step.
inline constexpr float MaxDeltaTime = 1.0f / 3; ///< Game time lets a longer frame count as this, before scaling.

/// Written by the runtime alone.
struct Clock {
    double GameTime = 0;
    double RealTime = 0;
    double UnsimulatedTime = 0; ///< Game time that no physics step has covered yet.
    float DeltaTime = 0;
    float UnscaledDeltaTime = 0;
    float Scale = 1;
    bool InFixedStep = false;
    int TargetFrameRate = 60;
    int VSyncCount = 1;
    std::int64_t Frame = 0;
    std::optional<DateTime> CalendarStart;
};

inline Clock& State() {
    return Global<Clock>();
}

/// Scaled time since the start.
inline double GameTime() {
    return State().GameTime;
}

/// Unscaled time from the start to the beginning of this frame.
inline double RealTime() {
    return State().RealTime;
}

/// The frame's scaled length; inside a physics step, the step's.
inline float DeltaTime() {
    return State().InFixedStep ? FixedDeltaTime : State().DeltaTime;
}

/// The frame's real length, never clamped.
inline float UnscaledDeltaTime() {
    return State().UnscaledDeltaTime;
}

/// How far the frame lies between the last physics step and the next, from 0 to 1.
inline float FixedStepFraction() {
    return static_cast<float>(State().UnsimulatedTime / FixedDeltaTime);
}

inline std::int64_t Frame() {
    return State().Frame;
}

/// Game seconds for each real second, from the next frame on. 0 stops physics, scaled waits and scaled tweens.
inline float Scale() {
    return State().Scale;
}
inline void SetScale(float scale) {
    State().Scale = scale > 0 ? scale : 0;
}

/// The frames a second that the window aims for.
inline int TargetFrameRate() {
    return State().TargetFrameRate;
}
inline void SetTargetFrameRate(int rate) {
    State().TargetFrameRate = rate;
}

/// The display refreshes that each shown frame waits for; 0 leaves the pace to the target frame rate alone.
inline int VSyncCount() {
    return State().VSyncCount;
}
inline void SetVSyncCount(int count) {
    State().VSyncCount = count > 0 ? count : 0;
}

} // namespace Engine::Time
