#pragma once

#include "engine/core/Routine.h"
#include "engine/core/Stopwatch.h"
#include "services/ads/AdFormat.h"

#include <string>

namespace Orvanta {

enum class IDFAAuthorizationStatus;

/// Tells the backend what the handshake cannot: each session's length and ads, and, once for each installation, the
/// attribution data, the push token and the advertising id. Those three repeat until they get through.
class OrvGmReporting : public Engine::Object {
public:
    OrvGmReporting();

    /// Adds an impression of the format "Interstitial", "Rewarded Video" or "Banner" to the session; ignores others.
    void UpdateEstimatedAdRevenue(float revenue, const std::string& adUnitFormat);

    /// Sends the session's seconds and ads, without reading the reply, and starts counting anew.
    void ReportSession(int duration);

    void UpdatePlayerAttribution();
    void UpdatePushAttributes();

    /// With `skipAdvertisingIdUpdated` the id goes out even if it has been sent before.
    void UpdatePlayerAdvertisingId(bool skipAdvertisingIdUpdated);

private:
    struct AdTally {
        int Count = 0;
        float EstimatedRevenue = 0.0f;
    };

    void OnBackendInitialized();
    void OnPauseStateChanged(bool paused);
    void OnAdStarted(AdFormat format, const std::string& key);
    void OnAdRequestResult(AdFormat format, const std::string& key, AdNetworkResult result);
    void OnPushAttributesAvailable(const std::string& oneSignalId, const std::string& pushToken);
    void OnAdvertisingIdReceived(const std::string& id, bool trackingEnabled);
    void OnAuthorizationStatusChanged(IDFAAuthorizationStatus status);

    Engine::Routine AttributionRoutine();
    Engine::Routine PushAttributesRoutine();
    Engine::Routine AdvertisingIdRoutine(bool skipAdvertisingIdUpdated);

    Engine::Stopwatch _stopwatch; ///< The session's time in the foreground.
    AdTally _rewarded;            ///< These three since the last session report.
    AdTally _interstitial;
    AdTally _banner;
};

} // namespace Orvanta
