#pragma once

#include "engine/core/Event.h"
#include "services/analytics/AnalyticsParameters.h"
#include "services/consent/ZubGmIDFAController.h"

#include <functional>
#include <optional>
#include <string>

namespace Orvanta {

/// The social network's service: started once, activated, and fed app events, which wait in memory, in order, until
/// the app has been activated.
class FacebookController {
public:
    static inline Engine::StaticEvent<> Activated; ///< At every `ActivateApp`.

    static void Initialize();
    static void ActivateApp();

    /// Lets the advertiser tracking follow the player's answer to the tracking request, once.
    static void OnAuthorizationStatusChanged(IDFAAuthorizationStatus status);

    /// Logs one app event once the app is activated.
    static void Report(const std::string& eventName, std::optional<float> valueToSum,
                       const AnalyticsParameters& parameters);

    /// Runs `action` now when the app is activated, else at the next activation.
    static void DoAfterActivated(std::function<void()> action);

    static bool IsActivated();

private:
    static void InitCallback();
    static void OnInitialize();
    static void OnHideGame(bool isGameShown);
};

} // namespace Orvanta
