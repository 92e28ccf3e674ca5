#pragma once

#include "engine/core/Json.h"
#include "engine/core/Stopwatch.h"

#include <string>

namespace Orvanta {

/// A named stretch of play: first open and timing, then finished and merged with its equals.
class PlayerProgress {
public:
    PlayerProgress() = default;

    /// Opens the step, which starts its stopwatch.
    explicit PlayerProgress(std::string stepName);

    std::string StepName;
    int StepCount = 0;    ///< How many finished steps this record stands for.
    int StepDuration = 0; ///< Their seconds in the foreground.
    int Status = 0;       ///< 1 for success, 0 for failure.

    /// Finished steps with the same key are merged.
    std::string Key() const { return StepName + std::to_string(Status); }

    void Pause() { _stopwatch.Stop(); }
    void Resume() { _stopwatch.Start(); }
    void Finalize(int status);

    Engine::Json ToJson() const;
    static PlayerProgress FromJson(const Engine::Json& json);

private:
    Engine::Stopwatch _stopwatch;
};

} // namespace Orvanta
