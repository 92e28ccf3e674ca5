/*
 * Decides when to ask for tracking consent and holds the caller's continuation meanwhile.
 * TryToInitiateAuthorization checks the platform, the remote switch, the stored marks and the
 * schedule, then has the pre-prompt announced or asks the platform directly. The platform's reply
 * arrives in OnPlatformAnswer, which raises AuthorizationStatusChanged and runs the continuation.
 * State covers the current run, while the marks and the try count stay in Preferences.
 */
#include "services/consent/ZubGmIDFAController.h"

#include "data/PlayerData.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/device/TrackingConsent.h"
#include "engine/storage/Preferences.h"
#include "framework/OrvLog.h"

#include <fmt/format.h>

#include <optional>

namespace Orvanta {

using namespace Engine;

namespace {

// Names under which devices already hold values. Under a changed name the old value is not found
// and reads as 0, as if the player had never been asked.
constexpr const char* RequestedKey = "idfaAuthorizationRequested";
constexpr const char* TotalTryCountKey = "idfaAuthorizationTotalTryCount";
constexpr const char* InGameInitialShownKey = "idfaAuthorizationInGameInitialShown";

const OrvLog Logger{"ZubGmIDFAController", DebugLevels::Debug};

struct State {
    std::function<void()> Callback;                  ///< The continuation of the request in progress.
    std::optional<IDFAAuthorizationStatus> Answered; ///< The platform's answer in this run.
    bool Requesting = false;                         ///< The platform's prompt is up.
};

State& CurrentState() {
    return Global<State>();
}

IDFAAuthorizationStatus FromPlatform(TrackingConsent::Status status) {
    switch (status) {
    case TrackingConsent::Status::NotDetermined: return IDFAAuthorizationStatus::NotDetermined;
    case TrackingConsent::Status::Restricted: return IDFAAuthorizationStatus::Restricted;
    case TrackingConsent::Status::Denied: return IDFAAuthorizationStatus::Denied;
    case TrackingConsent::Status::Authorized: return IDFAAuthorizationStatus::Authorized;
    }
    return IDFAAuthorizationStatus::NotDetermined;
}

// Requesting and Answered are updated before the event, so listeners that query the controller see
// the finished request and its answer. The continuation runs after the listeners.
void OnPlatformAnswer(TrackingConsent::Status answer) {
    State& state = CurrentState();
    state.Requesting = false;
    const IDFAAuthorizationStatus status = FromPlatform(answer);
    state.Answered = status;
    Logger.Debug(fmt::format("Authorization status: {}", static_cast<int>(status)), "RequestAuthorization");
    ZubGmIDFAController::AuthorizationStatusChanged.Raise(status);
    ZubGmIDFAController::ExecuteCallback();
}

} // namespace

ZubGmIDFAController::Settings& ZubGmIDFAController::RemoteSettings() {
    return Global<Settings>();
}

void ZubGmIDFAController::Initialize() {
    RemoteSettings();
}

IDFAAuthorizationStatus ZubGmIDFAController::IDFAAuthorizationStatus() {
    const TrackingConsent& consent = Service<TrackingConsent>();
    if (!consent.HasPrompt())
        return IDFAAuthorizationStatus::NotNecessary;
    // An answer received in this run takes precedence over the status the platform reports.
    return CurrentState().Answered.value_or(FromPlatform(consent.CurrentStatus()));
}

void ZubGmIDFAController::TryToInitiateAuthorization(bool overrideInterval, bool atStart,
                                                     std::function<void()> callback) {
    State& state = CurrentState();
    if (state.Callback || state.Requesting) {
        // A request is still waiting for the player; this one must not take its continuation.
        if (callback)
            callback();
        return;
    }
    state.Callback = std::move(callback);
    bool isInitial = false;
    // IsRequestDue has to stay last: it can store the in-game mark, and the earlier checks keep
    // that mark from being used up while asking is switched off or already done.
    if (!IsAuthorizationNeeded() || !RemoteSettings().Enabled.Value() || IDFAAuthorizationRequested() ||
        !IsRequestDue(overrideInterval, atStart, isInitial)) {
        ExecuteCallback();
        return;
    }
    // Raised only after IsRequestDue, which takes a count of 0 as the first try at the start. The
    // native prompt's event then carries a count that includes this try.
    SetIDFAAuthorizationTotalTryCount(IDFAAuthorizationTotalTryCount() + 1);
    const bool withPrePrompt = RemoteSettings().WithCustomUi.Value();
    TriggerRequestAuthorization(atStart, isInitial);
    // Without the pre-prompt nothing else would run the continuation of a request that did not reach the platform.
    if (!withPrePrompt && !IsRequestInProgress())
        ExecuteCallback();
}

// At the start, only the first try is due unless the interval is overridden. In the game, with a
// threshold of 5 and an interval of 3, 4 plays are too few, 5 give the initial request, and later
// ones fall due at 8, 11 and so on. Overriding the interval does not lift the threshold.
bool ZubGmIDFAController::IsRequestDue(bool overrideInterval, bool atStart, bool& isInitial) {
    if (atStart) {
        isInitial = IDFAAuthorizationTotalTryCount() == 0;
        return overrideInterval || isInitial;
    }
    const int plays = Game::PlayerData::Instance().TotalPlayCount();
    const int threshold = RemoteSettings().InitialThreshold.Value();
    if (plays < threshold)
        return false;
    isInitial = !IDFAAuthorizationInGameInitialShown();
    if (isInitial) {
        SetIDFAAuthorizationInGameInitialShown(true);
        return true;
    }
    // An interval of 0 or less never repeats the request.
    const int interval = RemoteSettings().Interval.Value();
    return overrideInterval || (interval > 0 && (plays - threshold) % interval == 0);
}

bool ZubGmIDFAController::IsAuthorizationNeeded() {
    if (!Service<TrackingConsent>().HasPrompt()) {
        Logger.Debug("Request Authorization is ONLY avaliable in iOS");
        return false;
    }
    return IDFAAuthorizationStatus() == IDFAAuthorizationStatus::NotDetermined;
}

void ZubGmIDFAController::TriggerRequestAuthorization(bool atStart, bool isInitial) {
    Log::Message("------ Request Custom UI");
    if (!RemoteSettings().WithCustomUi.Value())
        RequestAuthorization(false, false);
    else
        IDFACustomUiAuthorizationInitiated.Raise(atStart, isInitial);
}

void ZubGmIDFAController::RequestAuthorization(bool atStart, bool isInitial) {
    if (!RemoteSettings().Enabled.Value() || IDFAAuthorizationRequested())
        return;
    // Stored before the prompt is shown, and even if none turns out to be needed, so a device gets
    // past this point once unless the mark is cleared.
    SetIDFAAuthorizationRequested(true);
    if (!IsAuthorizationNeeded())
        return;
    IDFANativeUiAuthorizationInitiated.Raise(atStart, isInitial, IDFAAuthorizationTotalTryCount());
    // Set before the platform is called. An answer that came back within the call would clear the
    // flag, and setting it afterwards would leave the request in progress for good.
    CurrentState().Requesting = true;
    Service<TrackingConsent>().RequestAuthorization(OnPlatformAnswer);
}

bool ZubGmIDFAController::IsRequestInProgress() {
    return CurrentState().Requesting;
}

// The stored continuation is emptied before it runs, so it cannot run twice, and it may itself
// start a new request without being taken for one still waiting.
void ZubGmIDFAController::ExecuteCallback() {
    const std::function<void()> callback = std::exchange(CurrentState().Callback, nullptr);
    if (callback)
        callback();
}

bool ZubGmIDFAController::IDFAAuthorizationRequested() {
    return Preferences::GetInt(RequestedKey).value_or(0) == 1;
}

void ZubGmIDFAController::SetIDFAAuthorizationRequested(bool requested) {
    Preferences::SetInt(RequestedKey, requested ? 1 : 0);
}

bool ZubGmIDFAController::IDFAAuthorizationInGameInitialShown() {
    return Preferences::GetInt(InGameInitialShownKey).value_or(0) == 1;
}

void ZubGmIDFAController::SetIDFAAuthorizationInGameInitialShown(bool shown) {
    Preferences::SetInt(InGameInitialShownKey, shown ? 1 : 0);
}

int ZubGmIDFAController::IDFAAuthorizationTotalTryCount() {
    return Preferences::GetInt(TotalTryCountKey).value_or(0);
}

void ZubGmIDFAController::SetIDFAAuthorizationTotalTryCount(int count) {
    Preferences::SetInt(TotalTryCountKey, count);
}

} // namespace Orvanta
