#pragma once

#include "engine/core/Event.h"
#include "engine/device/Service.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// The ad mediation service: banners, interstitials and rewarded videos, each loaded and shown by its unit id. It
/// answers through its events, on the main thread, and every answer carries the unit id that was asked for. Without
/// an installed service it never initialises, so nothing is ever loaded.
class AdMediation {
public:
    enum class Kind { Banner, Interstitial, RewardedVideo };

    struct Configuration {
        std::string AdUnitId; ///< The unit the service initialises with.
        std::vector<std::string> MediatedNetworks;
        bool AllowLegitimateInterest = true;
        bool Logging = false;
    };

    using UnitEvent = Event<const std::string&>;
    using UnitErrorEvent = Event<const std::string&, const std::string&>; ///< The unit, and the service's error text.

    UnitEvent Initialized;
    /// The unit, and the impression's data as JSON text: none when the service had none.
    Event<const std::string&, const std::optional<std::string>&> ImpressionTracked;

    Event<const std::string&, float> BannerLoaded; ///< The unit, and the banner's height in points.
    UnitErrorEvent BannerFailed;

    UnitEvent InterstitialLoaded, InterstitialShown, InterstitialDismissed, InterstitialExpired;
    UnitErrorEvent InterstitialFailed;

    UnitEvent RewardedVideoLoaded, RewardedVideoShown, RewardedVideoClosed, RewardedVideoExpired, RewardedVideoClicked;
    UnitErrorEvent RewardedVideoFailed, RewardedVideoFailedToPlay;
    Event<const std::string&, const std::string&, float> RewardedVideoReceivedReward; ///< The unit, label and amount.

    virtual ~AdMediation() = default;

    virtual bool IsInitialized() const { return false; }
    virtual void Initialize(const Configuration& /*configuration*/) {}
    virtual void EnableLocationSupport() {}

    /// Readies the service for these units of one kind.
    virtual void LoadPlugins(Kind /*kind*/, const std::vector<std::string>& /*unitIds*/) {}

    /// A banner at the bottom centre of the screen, at most 320 x 50 points. It shows as soon as it has loaded.
    virtual void RequestBanner(const std::string& /*unitId*/, const std::string& /*keywords*/) {}
    virtual void ShowBanner(const std::string& /*unitId*/, bool /*show*/) {}
    virtual void SetBannerAutoRefresh(const std::string& /*unitId*/, bool /*refresh*/) {}

    virtual void RequestInterstitial(const std::string& /*unitId*/, const std::string& /*keywords*/) {}
    virtual void ShowInterstitial(const std::string& /*unitId*/) {}

    virtual void RequestRewardedVideo(const std::string& /*unitId*/, const std::string& /*keywords*/) {}
    virtual void ShowRewardedVideo(const std::string& /*unitId*/) {}
};

} // namespace Engine
