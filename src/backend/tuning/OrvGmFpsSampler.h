#pragma once

#include "engine/core/Routine.h"

#include <functional>
#include <vector>

namespace Orvanta {

/// Measures the frame rate. Only one measurement runs at a time in the whole game.
class OrvGmFpsSampler : public Engine::Object {
public:
    using Callback = std::function<void(float averageFps)>;

    /// Takes `sampleCount` samples, `sampleRate` a second, and reports their mean without the outliers. While another
    /// measurement runs this one is refused and never reports; if that is this sampler's, it starts collecting anew.
    void TakeSample(int sampleCount, int sampleRate, Callback onComplete);

private:
    Engine::Routine Sample(int sampleCount, int sampleRate, Callback onComplete);

    std::vector<float> _snapshots; ///< Frames a second.
};

} // namespace Orvanta
