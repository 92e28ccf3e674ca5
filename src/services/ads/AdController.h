#pragma once

#include "engine/core/DateTime.h"
#include "framework/SingletonBehaviour.h"
#include "services/ads/AdFormat.h"

#include <memory>
#include <string>

namespace Orvanta {

class OrvAd;
template <class T>
class RemoteVariable;

/// Decides whether and how an ad starts; the ad layer only loads and shows. It follows the player's ad state, keeps
/// the interstitial's cooldown across runs and lets the banner give way to a cross promotion.
class AdController : public SingletonBehaviour<AdController> {
public:
    static constexpr const char* NextInterstitialKey = "NextTimeInterstitialWillBeWatched";

    /// An interstitial was asked for and will not show.
    static inline Engine::StaticEvent<> InterstitialCantBeWatched;

    /// Set in the scene; otherwise the ad layer on this object.
    Engine::Ref<OrvAd> Ads;

    AdController();
    ~AdController() override;

    /// "OnCooldown", "RateUs", "SantaPack", "HalloweenPack", "StarterPack", "AdFailed" or "AdStarted".
    const std::string& LastStartInterstitialResult() const { return _lastStartInterstitialResult; }

    /// For an interstitial, true when one is being shown; true for the other formats.
    virtual bool StartAd(AdFormat format, const std::string& reason);

    /// Shows the banner only while online; hiding always goes through.
    void ToggleBannerVisibility(bool toggle);
    /// True as a cross promotion comes on screen, false as it goes, when the banner returns to how it was.
    void ToggleBannerWithCrossPromotionVisibility(bool isVisible);
    void CacheBanner(bool ignoreCachingInProgress);

    /// Counts the interstitial and starts the cooldown from now.
    void InterstitialWatched();

    /// The earliest time at which an interstitial may show; now when none is stored or it cannot be read.
    static Engine::DateTime NextTimeInterstitialWillBeWatched();
    static void SetNextTimeInterstitialWillBeWatched(Engine::DateTime time);

    static void InvokeInterstitialCantBeWatched() { InterstitialCantBeWatched.Raise(); }

    /// The form in which the time is stored and logged: "01/02/2030 03:04:05".
    static std::string FormatGeneral(Engine::DateTime time);

protected:
    void OnStart() override;
    void OnDestroy() override;

    /// The ad layer, taken from this object when none is set.
    OrvAd& Layer();
    bool HasLayer();

    /// Starts the banner, or keeps it hidden behind a cross promotion. True.
    bool StartBannerAd();
    /// False, with the result set, while the cooldown runs.
    bool PassesCooldown();
    void SubscribeInterstitialFinished();

    void AdFinished(AdFormat format, const std::string& key, AdUserResult result);

    std::string _lastStartInterstitialResult;
    std::unique_ptr<RemoteVariable<int>> _interstitialCooldown;
    std::unique_ptr<RemoteVariable<int>> _interstitialCooldownForFirstSession;

private:
    void OnPlayerVipStateChanged();
    void OnAdsStateChanged();
    void OnCrossPromotionVisibilityChanged(bool visible);
    void OrvAdOnAdRequestResult(AdFormat format, const std::string& key, AdNetworkResult result);
    void PostponeInterstitial();
    void InitializeAds();

    bool _lastBannerState = false;
};

} // namespace Orvanta
