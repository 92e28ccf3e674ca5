#pragma once

#include "engine/core/Event.h"
#include "engine/device/AdMediation.h"
#include "framework/SerializableDictionary.h"
#include "framework/SingletonBehaviour.h"
#include "services/ads/AdFormat.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Orvanta {

/// The framework's one layer over the ad mediation service. It loads every unit through a queue that asks for one ad a
/// second while there is a connection, shows what the policy asks for, and turns the service's answers into a few
/// events. The text in its events is the ad unit's key, of which the game uses only `DefaultAdUnitKey`.
class OrvAd : public SingletonBehaviour<OrvAd> {
public:
    static constexpr const char* DefaultAdUnitKey = "Default";

    /// From the ad's key to the service's unit id.
    using AdUnitDictionary = Game::SerializableDictionary<std::string, std::string>;

    struct AdUnit {
        bool Enabled = true;
        AdUnitDictionary UnitIds;
    };

    struct PlatformSettings {
        bool Enabled = true;
        AdUnit Banner, Interstitial, RewardedVideo;
    };

    static inline Engine::StaticEvent<AdFormat, const std::string&, AdNetworkResult> AdRequestResult;
    static inline Engine::StaticEvent<AdFormat, const std::string&> AdStarted; ///< Full-screen ads only.
    /// A full-screen ad ended, or a rewarded video could not be shown.
    static inline Engine::StaticEvent<AdFormat, const std::string&, AdUserResult> AdFinished;
    /// A rewarded video closed, with the reason it was started for.
    static inline Engine::StaticEvent<const std::string&, AdUserResult> RewardedVideoFinished;
    static inline Engine::StaticEvent<const std::string&, bool> BannerVisibilityStateChanged;
    static inline Engine::StaticEvent<const std::string&, bool> RewardedVideoWatchableStateChanged;
    /// An interstitial was asked for while it was ready or loading.
    static inline Engine::StaticEvent<> InterstitialStartAttempted;

    PlatformSettings Android, Ios;
    std::vector<std::string> MediatedNetworks; ///< The networks that the service mediates.

    // How rewarded videos behave where no phone's service runs.
    bool SucceedRewardedInEditor = true;
    bool BadConnectionInEditor = false;
    int AvailableAfterInEditor = 3; ///< Seconds.

    bool IsBannerVisible = false; ///< What the layer believes of the screen.

    /// The settings of the platform that the game runs on.
    const PlatformSettings& Settings() const;

    bool IsBannerActive() const;
    bool IsInterstitialActive() const;
    bool IsRewardedVideoActive() const;
    /// Seconds to wait before asking for a banner again: 5 more for each failure in a row, from 5 up to 30.
    int BannerRequestDelay() const;

    bool IsBannerReady(const std::string& key) const;
    bool IsInterstitialReady(const std::string& key) const;
    bool IsRewardedVideoReady(const std::string& key) const;
    bool IsBannerCaching(const std::string& key) const;
    bool IsInterstitialCaching(const std::string& key) const;
    bool IsRewardedVideoCaching(const std::string& key) const;
    /// False without a connection; otherwise whether a video is loaded or loading.
    bool IsRewardedVideoWatchable(const std::string& key) const;
    bool IsAdUnitReady(const std::string& unitId) const;
    bool IsAdUnitCaching(const std::string& unitId) const;
    /// Whether the banner should show as soon as it has loaded.
    bool WaitForBannerReady(const std::string& key) const;
    /// The first key of the format whose unit is that one; none for a unit of no key.
    std::optional<std::string> FindKey(AdFormat format, const std::string& unitId) const;
    /// The A/B test that the player takes part in, for the requests; empty outside one.
    static std::string GenerateKeyword();

    /// Switches the formats on as far as the game allows ads, and once there is a connection starts the service and
    /// loads what is on.
    void EnableAds(bool enableBanner, bool enableInterstitial, bool enableRewardedVideo);
    /// Switches off each format whose argument is true, and on each whose argument is false.
    void RemoveAds(bool banner, bool interstitial, bool rewardedVideo);
    /// Ends the queue and switches every format off.
    void DisableAllAds();

    void StartBannerAd(const std::string& key);
    void ToggleBannerVisibility(bool show, bool reCacheIfFails, const std::string& key);
    void ShowBanner(const std::string& key);
    void HideBanner(const std::string& key);

    /// True when the interstitial will show, a physics step from now.
    bool StartInterstitialAd(const std::string& key);
    /// Shows the video, waits a little for one that is loading, or gives notice that there is none. The outcome comes
    /// through the events.
    void StartRewardedVideo(const std::string& reason, const std::string& key);

    void CacheBanner() { CacheBanner(DefaultAdUnitKey); }
    void CacheInterstitial() { CacheInterstitial(DefaultAdUnitKey); }
    void CacheRewardedVideo() { CacheRewardedVideo(DefaultAdUnitKey, 0); }
    void CacheBanner(const std::string& key);
    void CacheInterstitial(const std::string& key);
    /// The request goes out after `requestAfter` real seconds; the unit counts as loading from now.
    void CacheRewardedVideo(const std::string& key, float requestAfter);

    /// Waits up to 5 s for the video to load, behind the loading overlay.
    void WaitForRewardedVideo(const std::string& key);

    // The lists, by unit id.
    void AdUnitIsReady(const std::string& unitId);
    void AdUnitIsUsed(const std::string& unitId);
    void AddAdUnitToCache(const std::string& unitId);
    void RemoveAdUnitFromCache(const std::string& unitId);

protected:
    void OnDestroy() override;

private:
    static constexpr float QueueStepSeconds = 1.0f;
    static constexpr float RewardedWaitSeconds = 5.0f;
    static constexpr float RewardedResultDelaySeconds = 0.2f;

    const AdUnitDictionary& UnitsOf(AdFormat format) const;
    std::string UnitId(AdFormat format, const std::string& key) const;
    static Engine::AdMediation& Service();

    // Start-up and the queue
    void Initialize();
    void LoadActiveAds();
    void CacheActiveAds();
    void Enqueue(std::function<void()> action);
    Engine::Routine CacheAdsCoroutine();
    void OnConnectionStatusChanged(bool connected);
    void SubscribeService(bool subscribe, AdFormat format);

    // What the service answers
    void OnSdkInitialized(const std::string& unitId);
    void OnImpressionTrackedEvent(const std::string& unitId, const std::optional<std::string>& json);
    void OnBannerLoaded(const std::string& unitId, float height);
    void OnBannerFailed(const std::string& unitId, const std::string& error);
    void OnInterstitialLoaded(const std::string& unitId);
    void OnInterstitialFailed(const std::string& unitId, const std::string& error);
    void OnInterstitialShown(const std::string& unitId);
    void OnInterstitialDismissed(const std::string& unitId);
    void OnInterstitialExpired(const std::string& unitId);
    void OnRewardedVideoLoaded(const std::string& unitId);
    void OnRewardedVideoFailed(const std::string& unitId, const std::string& error);
    void OnRewardedVideoFailedToPlay(const std::string& unitId, const std::string& error);
    void OnRewardedVideoShown(const std::string& unitId);
    void OnRewardedVideoClosed(const std::string& unitId);
    void OnRewardedVideoExpired(const std::string& unitId);
    void OnRewardedVideoClicked(const std::string& unitId);
    void OnRewardedVideoReceivedReward(const std::string& unitId, const std::string& label, float amount);

    // Rewarded videos
    void ShowRewardedVideo(const std::string& key);
    void RewardedVideoNotAvailable(const std::string& key, bool openNotice);
    void EndRewardedWait(const std::string& key, bool filled);
    void StartRewardedVideoWithoutService(const std::string& key);

    bool _isBannerEnabled = false;
    bool _isInterstitialEnabled = false;
    bool _isRewardedVideoEnabled = false;
    std::vector<std::string> _readyAdUnits;
    std::vector<std::string> _cachingAdUnits;
    std::map<std::string, bool> _waitingBannerReadyDictionary;
    int _bannerFailCount = 0;
    bool _videoWatchedState = false;
    std::string _rewardedVideoReason;
    std::deque<std::function<void()>> _cacheQueue;
    std::string _cacheCoroutine; ///< The queue loop's key while it runs.
    bool _subscribedToConnection = false;
    std::unique_ptr<Engine::Object> _rewardedWait; ///< Owns the wait for a loading video while it runs.
};

} // namespace Orvanta
