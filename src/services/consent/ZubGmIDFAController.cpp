#include "services/consent/ZubGmIDFAController.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "framework/OrvLog.h"

namespace Orvanta {

using namespace Engine;

namespace {

constexpr const char* RequestedKey = "idfaAuthorizationRequested";
constexpr const char* TotalTryCountKey = "idfaAuthorizationTotalTryCount";
constexpr const char* InGameInitialShownKey = "idfaAuthorizationInGameInitialShown";

const OrvLog Logger{"ZubGmIDFAController", DebugLevels::Debug};

/// The continuation of the request in progress.
struct PendingCallback {
    std::function<void()> Callback;
};

} // namespace

ZubGmIDFAController::Settings& ZubGmIDFAController::RemoteSettings() {
    return Global<Settings>();
}

void ZubGmIDFAController::Initialize() {
    RemoteSettings();
}

void ZubGmIDFAController::TryToInitiateAuthorization(bool /*overrideInterval*/, bool /*atStart*/,
                                                     std::function<void()> callback) {
    Global<PendingCallback>().Callback = std::move(callback);
    IsAuthorizationNeeded();
    ExecuteCallback();
}

bool ZubGmIDFAController::IsAuthorizationNeeded() {
    Logger.Debug("Request Authorization is ONLY avaliable in iOS");
    return false;
}

void ZubGmIDFAController::TriggerRequestAuthorization(bool atStart, bool isInitial) {
    Log::Message("------ Request Custom UI");
    if (!RemoteSettings().WithCustomUi.Value())
        RequestAuthorization(false, false);
    else
        IDFACustomUiAuthorizationInitiated.Raise(atStart, isInitial);
}

void ZubGmIDFAController::RequestAuthorization(bool /*atStart*/, bool /*isInitial*/) {
    if (!RemoteSettings().Enabled.Value() || IDFAAuthorizationRequested())
        return;
    SetIDFAAuthorizationRequested(true);
    IsAuthorizationNeeded();
}

void ZubGmIDFAController::ExecuteCallback() {
    const std::function<void()> callback = std::exchange(Global<PendingCallback>().Callback, nullptr);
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
