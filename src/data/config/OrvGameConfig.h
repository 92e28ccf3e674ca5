#pragma once

#include "engine/core/Object.h"
#include "services/VibrationIntensity.h"

#include <string>

namespace Orvanta {

/// What the framework needs to know about the game that is built on it.
class OrvGameConfig : public Engine::Object {
public:
    static constexpr int PlatformIdIos = 1;
    static constexpr int PlatformIdAndroid = 2;

    virtual int GameId() const { return 0; }
    virtual bool IsAdsActive() const { return false; }
    virtual VibrationIntensity HandHeldVibrationThreshold() const { return VibrationIntensity::None; }

    /// The game's page in the platform's store.
    virtual std::string StoreUrl() const { return {}; }

    /// The push service's application key.
    virtual std::string OneSignalSdkKey() const { return {}; }
    virtual std::string UiVariation() const { return "Default"; }
    virtual std::string AndroidAccentColor() const { return "#FF048DFF"; }

    /// False until a handshake says otherwise.
    bool IsSubscriptionModeActive() const { return _isSubscriptionModeActive; }

    static std::string AppName();

    /// The backend's base address.
    static std::string OrvReportingServerUrl();

    /// The version "major.minor" as a number; 0 for any other text.
    static float ClientVersion();

    /// The backend's number for this kind of phone.
    static int PlatformId();

    /// 1 in a debug build, 3 otherwise.
    static int Environment();

protected:
    bool _isSubscriptionModeActive = false;
};

} // namespace Orvanta
