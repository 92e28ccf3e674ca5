/*
 * Collects frame rates in a coroutine and reports the mean of those that are not outliers.
 */
#include "backend/tuning/OrvGmFpsSampler.h"

#include "backend/tuning/StandardDeviationEnumerableExtensions.h"
#include "engine/core/Time.h"
#include "framework/CoroutineController.h"

namespace Orvanta {

using namespace Engine;
using namespace StandardDeviationEnumerableExtensions;

void OrvGmFpsSampler::TakeSample(int sampleCount, int sampleRate, Callback onComplete) {
    _snapshots.clear();
    CoroutineController::StartCoroutine(Sample(sampleCount, sampleRate, std::move(onComplete)));
}

Routine OrvGmFpsSampler::Sample(int sampleCount, int sampleRate, Callback onComplete) {
    // A running measurement counts the same list, so clearing that list makes it collect the full
    // number again.
    while (std::ssize(_snapshots) < sampleCount) {
        co_await RealSeconds(1.0f / static_cast<float>(sampleRate));
        // The rate is that of the one frame in which the wait ended: 0.02 seconds gives 50.
        _snapshots.push_back(1.0f / Time::UnscaledDeltaTime());
    }
    // A sample count of zero or less ends here, without a report.
    if (_snapshots.empty())
        co_return;

    // When all samples lie exactly one deviation away, rounding can put every one of them outside.
    const std::vector<float> kept = SkipOutliers(_snapshots, 1, std::identity());
    onComplete(static_cast<float>(Average(kept.empty() ? _snapshots : kept, std::identity())));
}

} // namespace Orvanta
