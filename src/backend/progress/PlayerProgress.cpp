/*
 * Turns a timed step into a record with whole seconds, and converts records to and from JSON.
 */
#include "backend/progress/PlayerProgress.h"

namespace Orvanta {

using namespace Engine;

PlayerProgress::PlayerProgress(std::string stepName) : StepName(std::move(stepName)) {
    _stopwatch.Start();
}

void PlayerProgress::Finalize(int status) {
    _stopwatch.Stop();
    Status = status;
    // One finished step; merging adds the counts up later.
    StepCount = 1;
    StepDuration = Math::RoundToInt(static_cast<float>(_stopwatch.ElapsedSeconds()));
}

Json PlayerProgress::ToJson() const {
    return Json::Object(
        {{"stepName", StepName}, {"stepCount", StepCount}, {"stepDuration", StepDuration}, {"status", Status}});
}

PlayerProgress PlayerProgress::FromJson(const Json& json) {
    // The stopwatch is not part of the JSON, so a restored step has only its rounded duration.
    // Missing or mistyped fields fall back to empty or 0.
    PlayerProgress step;
    step.StepName = json["stepName"].AsString().value_or("");
    step.StepCount = json["stepCount"].AsInt().value_or(0);
    step.StepDuration = json["stepDuration"].AsInt().value_or(0);
    step.Status = json["status"].AsInt().value_or(0);
    return step;
}

} // namespace Orvanta
