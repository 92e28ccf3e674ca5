#pragma once

#include "backend/tuning/OrvGmLiveTune.h"
#include "framework/OrvLog.h"
#include "services/ads/AdFormat.h"
#include "services/analytics/AnalyticsParameters.h"
#include "services/purchases/IapController.h"

#include <string>

namespace Orvanta {

/// Sends every analytics event to the social service, and a copy with text values to the attribution service. It
/// reports the framework's own events itself: the first session, ads, purchases and the end of quality tuning.
class OrvAnalyticsController : public Engine::Object {
public:
    /// Subscribes the handlers and reports the first session; once.
    virtual void Initialize();
    /// Removes what `Initialize` added.
    virtual void Destroy();

    /// One event with its parameters, in order.
    static void Report(const std::string& eventName, const AnalyticsParameters& parameters = {});

    void ReportFirstSession();

    /// The bucket of `categorySize` values that holds `val`, such as "6-10", or ">50" above `maxValue`.
    static std::string Categorize(int val, int maxValue, int categorySize);

    void OnPurchaseItemStarted(const IapProduct& product);
    void OnPurchaseItemSuccessful(const IapController::LocalProduct& product, bool userInitiated);
    void OnAdFinished(AdFormat format, const std::string& key, AdUserResult result);
    void OnAdRequestResult(AdFormat format, const std::string& key, AdNetworkResult result);
    void OnRewardedVideoFinished(const std::string& videoSource, AdUserResult result);
    void OnAdStarted(AdFormat format, const std::string& key);
    void OnInterstitialStartAttempted();
    void OnTuningCompleted(int qualitySetting, int fpsOnLastSnapshot, OrvGmLiveTune::LiveTuneSource source);

    const OrvLog Log{"OrvAnalyticsController", DebugLevels::Info};

protected:
    bool _isInitialized = false;
};

} // namespace Orvanta
