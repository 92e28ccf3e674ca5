/*
 * Moves each step through three places: open by name, then finished by key, or waiting in a list
 * while a post is out. The finished collection is sent whole as one JSON array and left unchanged
 * until the reply is in, so that a delivery can clear exactly what was sent. Post also handles the
 * cases where the backend is not ready or tracking is off, and after a failure it stores the
 * collection and schedules itself again through SendProgress.
 */
#include "backend/progress/OrvGmPlayerProgress.h"

#include "backend/OrvGm.h"
#include "backend/OrvGmHelper.h"
#include "engine/core/Text.h"
#include "engine/net/Http.h"
#include "engine/storage/Preferences.h"
#include "framework/CoroutineController.h"
#include "framework/OrvLog.h"
#include "match/GameBaseController.h"

#include <limits>

namespace Orvanta {

using namespace Engine;

namespace {

const OrvLog Logger{"OrvGm", DebugLevels::Info};

constexpr const char* PreferenceKey = "playerProgress";
constexpr const char* SendKey = "sendProgress";
constexpr const char* RetryKey = "retrySendProgress";

/// Any answer of the backend but the code -1 settles a post, even a refusal; a failing server's does not.
bool IsDelivered(const HttpResponse& response) {
    // Stays a non-object when the body holds no JSON object, which counts as not delivered.
    Json reply;
    OrvGmHelper::GetServerResult(response.Text, reply);
    const bool asksForRetry = Text::ParseInt(OrvGmHelper::TextOf(reply[OrvGmHelper::ReturnCodeKey])) == -1;
    return reply.IsObject() && !asksForRetry && response.Status < HttpResponse::StatusServerError;
}

/// Stored numbers may be anything.
int SaturatedSum(int a, int b) {
    using Limits = std::numeric_limits<int>;
    // The sum is taken in 64 bits, so it cannot overflow before it is clamped: the largest int
    // plus 1 stays the largest int.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

} // namespace

OrvGmPlayerProgress::OrvGmPlayerProgress() {
    OrvGm::DoAfterInitialized(
        [this](const Json&, const OrvGmGameSettings& settings) { _isTrackProgressActive = settings.TrackProgress; });
    // The two events have opposite senses: a pause reports true when timing must stop, focus
    // reports true when it must run.
    GameBaseController::PauseStateChanged.Subscribe(this, [this](bool paused) { SetTiming(!paused); });
    GameBaseController::FocusStateChanged.Subscribe(this, &OrvGmPlayerProgress::SetTiming);

    // Takes up what an earlier run could not deliver. Text that does not parse loads as an empty
    // Json.
    if (const std::optional<std::string> stored = Preferences::GetString(PreferenceKey)) {
        _finishedSteps.Load(Json::Parse(*stored).value_or(Json()));
        SendProgress();
    }
}

void OrvGmPlayerProgress::StartProgress(const std::string& stepName) {
    Logger.Debug("Progress Started: " + stepName);
    // try_emplace leaves an open step alone, so its stopwatch keeps the time gathered so far.
    if (!_openSteps.try_emplace(stepName, stepName).second)
        Logger.Error("Same progress with key: " + stepName + "is ALREADY being tracked!");
}

void OrvGmPlayerProgress::StopProgress(const std::string& stepName, int status) {
    // Taking the node out of the map frees the name for a new start at once, while the node keeps
    // the step alive until the end of this method.
    const auto open = _openSteps.extract(stepName);
    if (!open) {
        for (const char* prefix : {"GetNonFinalizedProgress", "StopProgress"})
            Logger.Error("Player progress with key " + stepName + " does NOT exist!", prefix);
        return;
    }
    Logger.Debug(fmt::format("Progress Stopped.Name:{} Status:{}", stepName, status));
    PlayerProgress& step = open.mapped();
    step.Finalize(status);
    // A step added to the finished ones during a post would be missing from the form, yet be
    // cleared with them on delivery.
    if (CoroutineController::IsCoroutineRunning(SendKey)) {
        _waitingSteps.push_back(step);
    } else {
        AddProgressToFinalizedDictionary(step);
        SendProgress();
    }
}

void OrvGmPlayerProgress::SetTiming(bool running) {
    for (auto& [name, step] : _openSteps)
        running ? step.Resume() : step.Pause();
}

void OrvGmPlayerProgress::SendProgress() {
    if (_finishedSteps.Count() == 0)
        Logger.Error("PlayerProgressCollection is EMPTY", "SendProgress");
    else
        CoroutineController::StartCoroutine(Post(), SendKey);
}

Routine OrvGmPlayerProgress::Post() {
    if (!OrvGm::IsInitialized()) {
        Logger.Error("OrvGm is NOT Initialized yet!");
        // The steps stay in memory for this later call, and the copy saved below covers a run that
        // ends before it.
        OrvGm::DoAfterInitialized([this] { SendProgress(); });
        MergeWaitingProgress();
        SaveProgress();
        co_return;
    }
    // Checked only once the handshake is through, since the flag is false until then and would
    // discard steps too early.
    if (!_isTrackProgressActive) {
        _waitingSteps.clear();
        _openSteps.clear();
        DeleteProgress();
        co_return;
    }

    Form form;
    form.Add("playerId", OrvGm::PlayerId()).Add("progress", JsonCodec::WriteArray(_finishedSteps.Values()).ToText());
    const HttpCall call = Http::Post(OrvGm::OrvGmTrackerUrl() + "/updatePlayerProgress", form, OrvGm::TimeoutSeconds);
    Logger.Debug("Sending UpdatePlayerProgress request");
    co_await call.Done();

    const bool delivered = IsDelivered(call.Response());
    // A refusal can count as delivered; it is logged here, and its steps are still deleted.
    if (!delivered || !call.Response().IsOk())
        OrvGmHelper::LogRejection(Logger, "UpdatePlayerProgress REJECTED! ", call.Response());
    if (delivered)
        DeleteProgress();
    // Must follow the deletion, which would otherwise take the waiting steps unsent, and precede
    // the save, so that these are stored too.
    MergeWaitingProgress();

    if (!delivered) {
        SaveProgress();
        // The wait runs under RetryKey, not SendKey, so a step finished meanwhile is posted
        // without waiting, together with the undelivered ones.
        CoroutineController::DoAfterGivenTime(
            OrvGm::RetrySeconds, [this] { SendProgress(); }, RetryKey, true);
    } else if (_finishedSteps.Count() > 0) {
        // Steps that waited during a successful post go out in a post of their own, started
        // outside this coroutine, which still runs under SendKey.
        CoroutineController::DoAfterFixedUpdate([this] { SendProgress(); });
    }
}

void OrvGmPlayerProgress::AddProgressToFinalizedDictionary(const PlayerProgress& step) {
    // Two wins of "L01" share the key "L011"; lasting 30 and 45 seconds, they become one record
    // with count 2 and duration 75.
    if (PlayerProgress* equal = _finishedSteps.TryGetValue(step.Key())) {
        equal->StepCount = SaturatedSum(equal->StepCount, step.StepCount);
        equal->StepDuration = SaturatedSum(equal->StepDuration, step.StepDuration);
    } else {
        _finishedSteps.Add(step.Key(), step);
    }
}

void OrvGmPlayerProgress::MergeWaitingProgress() {
    // The exchange empties the member before the loop runs over the old contents.
    for (const PlayerProgress& step : std::exchange(_waitingSteps, {})) {
        Logger.Debug("Adding Waiting Progress: " + step.Key() + " to Finalized Dictionary");
        AddProgressToFinalizedDictionary(step);
    }
}

void OrvGmPlayerProgress::SaveProgress() const {
    Preferences::SetString(PreferenceKey, _finishedSteps.ToJson().ToText());
}

void OrvGmPlayerProgress::DeleteProgress() {
    _finishedSteps.Clear();
    if (Preferences::HasKey(PreferenceKey))
        Preferences::DeleteKey(PreferenceKey);
}

} // namespace Orvanta
