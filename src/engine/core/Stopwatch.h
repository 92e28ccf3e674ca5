#pragma once

#include "engine/core/Time.h"

#include <optional>

namespace Engine {

/// Adds up stretches of real time on the engine's clock.
class Stopwatch {
public:
    /// Starting a running stopwatch, or stopping a stopped one, changes nothing.
    void Start() {
        if (!_startedAt)
            _startedAt = Time::RealTime();
    }

    void Stop() {
        _earlierSeconds = ElapsedSeconds();
        _startedAt.reset();
    }

    void Restart() {
        _earlierSeconds = 0;
        _startedAt = Time::RealTime();
    }

    double ElapsedSeconds() const { return _earlierSeconds + (_startedAt ? Time::RealTime() - *_startedAt : 0); }

private:
    double _earlierSeconds = 0;
    std::optional<double> _startedAt;
};

} // namespace Engine
