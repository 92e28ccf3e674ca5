/*
 * Starts the social SDK, activates the app and passes on app events. `Initialize` leads, directly
 * or through `InitCallback`, to `OnInitialize`, which sets the advertiser tracking and calls
 * `ActivateApp`. That sets the shared activation flag and raises `Activated`, which releases the
 * actions held back by `DoAfterActivated`, among them the events given to `Report`. The player's
 * answer to the tracking request updates the tracking and activates the app again.
 */
#include "services/analytics/FacebookController.h"

#include "engine/core/Global.h"
#include "engine/core/Time.h"
#include "engine/device/SocialSdk.h"
#include "framework/OrvLog.h"

#include <fmt/core.h>

namespace Orvanta {

using namespace Engine;

namespace {

struct State {
    bool IsActivated = false; ///< Never reset within a run.
};

const OrvLog& Logger() {
    static const OrvLog log{"FacebookController", DebugLevels::Debug};
    return log;
}

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

} // namespace

bool FacebookController::IsActivated() {
    return Global<State>().IsActivated;
}

void FacebookController::Initialize() {
    // The advertiser tracking follows the player's answer to the tracking request, where the platform asks one.
    ZubGmIDFAController::AuthorizationStatusChanged.Unsubscribe(&FacebookController::OnAuthorizationStatusChanged);
    // Removed first and then added, so that repeated calls of `Initialize` leave a single
    // subscription.
    ZubGmIDFAController::AuthorizationStatusChanged.Subscribe(&FacebookController::OnAuthorizationStatusChanged);
    SocialSdk& social = Service<SocialSdk>();
    // An SDK that is already running needs no `Init`, so the step that its callback would take is
    // taken here.
    if (social.IsInitialized()) {
        OnInitialize();
        Logger().Debug("Facebook SDK is already INITIALIZED!", "Initialize");
        return;
    }
    social.Init(InitCallback, OnHideGame);
    Logger().Debug("Initializing Facebook SDK", "Initialize");
}

// On failure nothing is activated here, and events reported so far keep waiting for a later
// activation.
void FacebookController::InitCallback() {
    const bool initialized = Service<SocialSdk>().IsInitialized();
    Logger().Debug(std::string("Facebook initialize result: ") + BoolText(initialized));
    if (initialized)
        OnInitialize();
    else
        Logger().Error("Failed to Initialize the Facebook SDK");
}

void FacebookController::OnInitialize() {
    // Where the platform asks for consent, tracking waits for it, also when it was refused in an earlier run.
    const IDFAAuthorizationStatus status = ZubGmIDFAController::IDFAAuthorizationStatus();
    // Set before `ActivateApp`, so that the activation already follows the player's choice.
    Service<SocialSdk>().SetAdvertiserTrackingEnabled(status == IDFAAuthorizationStatus::Authorized ||
                                                      status == IDFAAuthorizationStatus::NotNecessary);
    ActivateApp();
}

void FacebookController::OnHideGame(bool isGameShown) {
    // Game time stands still while the service's screens cover the game.
    Time::SetScale(isGameShown ? 1.0f : 0.0f);
}

void FacebookController::OnAuthorizationStatusChanged(IDFAAuthorizationStatus status) {
    // One answer is enough; a later change is not followed unless `Initialize` subscribes again.
    ZubGmIDFAController::AuthorizationStatusChanged.Unsubscribe(&FacebookController::OnAuthorizationStatusChanged);
    const bool authorized = status == IDFAAuthorizationStatus::Authorized;
    Logger().Debug(std::string("FacebookAdvertiserTrackingEnabled: ") + BoolText(authorized));
    Service<SocialSdk>().SetAdvertiserTrackingEnabled(authorized);
    ActivateApp();
}

void FacebookController::ActivateApp() {
    Service<SocialSdk>().ActivateApp();
    Logger().Info("Facebook activated");
    // Set before the event is raised, so that a listener that calls `Report` has its event logged
    // at once instead of waiting for another activation.
    Global<State>().IsActivated = true;
    Activated.Raise();
}

void FacebookController::DoAfterActivated(std::function<void()> action) {
    if (IsActivated())
        action();
    else
        Activated.SubscribeOnce(nullptr, [action = std::move(action)] { action(); });
}

void FacebookController::Report(const std::string& eventName, std::optional<float> valueToSum,
                                const AnalyticsParameters& parameters) {
    // The parameters are converted now and copied into the action, so a delayed event carries the
    // values it was reported with and the caller need not keep them alive.
    DoAfterActivated([eventName, valueToSum, parameters = ToJson(parameters)] {
        Logger().Debug(fmt::format("{} logged", eventName), "Report");
        Service<SocialSdk>().LogAppEvent(eventName, valueToSum, parameters);
    });
}

} // namespace Orvanta
