#pragma once

#include "engine/core/Event.h"
#include "engine/core/Json.h"
#include "framework/OrvLog.h"
#include "framework/SingletonBehaviour.h"
#include "services/consent/ZubGmIDFAController.h"
#include "services/purchases/IapController.h"

#include <string>
#include <vector>

namespace Game {

/// The bridge to the install-attribution service. It keeps the install's conversion data once for the backend's
/// attribution report, tells whether this session came through a campaign link, and sends the attribution half of
/// every analytics event.
class ZubGMAppsFlyerController : public Orvanta::SingletonBehaviour<ZubGMAppsFlyerController> {
public:
    /// Keys dropped from the conversion data before it is kept.
    static const std::vector<std::string>& ExcludedFields();

    std::string DevToken;     ///< The service's developer key.
    std::string AndroidAppId; ///< The application id given to the service.

    /// Once the conversion data has been handled; true when it carried an attribution status.
    Engine::Event<bool> DeeplinkCheckCompleted;

    /// Sends one in-app event at once. `eventValues` is null or a JSON object of texts.
    void Report(const std::string& eventName, const Engine::Json& eventValues = {});

    /// The install did not come in organically; also when its status is unknown.
    bool IsDeeplinkSession() const { return _afStatus != "Organic"; }

    bool IsDeeplinkCheckCompleted() const { return _isDeeplinkCheckCompleted; }
    void SetIsDeeplinkCheckCompleted(bool completed);

    // What the service calls back with.
    void OnConversionDataSuccess(const std::string& conversionData);
    void OnConversionDataFail(const std::string& error);
    void OnAppOpenAttribution(const std::string& attributionData);
    void OnAppOpenAttributionFailure(const std::string& error);

    void OnPurchaseItemStarted(const Orvanta::IapProduct& product);
    void OnPurchaseItemSuccessful(const Orvanta::IapController::LocalProduct& product, bool userInitiated);

    /// The platform's own tracking prompt is being shown: at the start or not, the first time or not, and how often.
    void OnIDFANativeUiAuthorizationInitiated(bool atStart, bool isInitial, int count);
    /// The player has answered the platform's tracking prompt.
    void OnAuthorizationStatusChanged(Orvanta::IDFAAuthorizationStatus status);

    void SetAttribution(const std::string& afStatus);

    const Orvanta::OrvLog Log{"ZubGMAppsFlyerController", Orvanta::DebugLevels::Debug};

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void ReportAuthorizationEvent(const std::string& decision);

    bool _isDeeplinkCheckCompleted = false;
    std::string _afStatus;

    // The last platform tracking prompt.
    bool _isAuthorizationInitiatedAtStart = false;
    int _authorizationCount = 0;
    bool _isInitialAuthorization = false;
};

} // namespace Game
