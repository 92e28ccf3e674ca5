#pragma once

#include "engine/device/Service.h"

#include <cstdint>

namespace Engine {

/// The phone's vibration motor.
class Vibrator {
public:
    virtual ~Vibrator() = default;

    /// The Android API level of the system that drives it; amplitudes need 26.
    virtual int ApiLevel() const { return 0; }

    /// The device's standard vibration.
    virtual void Vibrate() {}

    virtual void VibrateFor(std::int64_t /*milliseconds*/) {}

    /// The amplitude runs from 1 to 255.
    virtual void VibrateOneShot(std::int64_t /*milliseconds*/, int /*amplitude*/) {}
};

} // namespace Engine
