/*
 * Puts loaded ads on screen and reports how they ended. A ready banner is shown or hidden at once;
 * otherwise the wish is noted for the load handler to carry out. An interstitial must be ready
 * when it is asked for, while a rewarded video that is still loading is waited for behind a
 * loading overlay. The ad service then calls the handlers, which turn its unit ids back into keys,
 * queue the next load and raise AdStarted and AdFinished. Impression reports are passed on as
 * revenue.
 */
#include "services/ads/OrvAd.h"

#include "backend/OrvGm.h"
#include "backend/OrvGmReporting.h"
#include "engine/core/Json.h"
#include "engine/device/Device.h"
#include "engine/device/SocialSdk.h"
#include "framework/CoroutineController.h"
#include "framework/OrvLog.h"
#include "ui/navigation/LoadingOverlayParams.h"
#include "ui/navigation/Nav.h"

#include <fmt/core.h>

namespace Orvanta {

using namespace Engine;

namespace {

const OrvLog Log{"OrvAd", DebugLevels::Debug};

constexpr const char* LoadingOverlay = "LoadingOverlay";
constexpr const char* AdsNotReadyOverlay = "AdsNotReadyOverlay";

/// Closes whatever overlay is open, then tells the player that there is no video.
void OpenAdsNotReadyOverlay() {
    const Ref<OverlayManager> overlays = Nav::Overlay();
    if (!overlays)
        return;
    // The manager is looked up again once the overlay is closed, rather than kept from before.
    overlays->CloseAndDo([] {
        if (const Ref<OverlayManager> manager = Nav::Overlay())
            manager->Open(OverlayParams(AdsNotReadyOverlay));
    });
}

bool IsPhone() {
    return Engine::Service<Device>().Platform() != DevicePlatform::Other;
}

} // namespace

// Banners

void OrvAd::StartBannerAd(const std::string& key) {
    if (!IsBannerActive()) {
        Log.Error("Banners are DISABLED");
        return;
    }
    const bool ready = IsBannerReady(key);
    const bool caching = IsBannerCaching(key);
    if (ready && !caching) {
        Log.Debug("Show Banner");
        ShowBanner(DefaultAdUnitKey);
        return;
    }
    if (ready)
        Log.Debug(fmt::format("Wait for Banner {} Ready", key));
    else
        Log.Error(fmt::format("Banner {} is NOT available yet!", key));
    // OnBannerLoaded reads this mark and leaves the banner on screen when the load arrives.
    _waitingBannerReadyDictionary[key] = true;
}

// Hiding is let through even while banners are disabled. RemoveAds relies on this: it switches the
// format off first and hides the banner afterwards.
void OrvAd::ToggleBannerVisibility(bool show, bool /*reCacheIfFails*/, const std::string& key) {
    Log.Debug(fmt::format("Show Banner: {}", show));
    if (show && !IsBannerActive()) {
        Log.Warning("Banner is disabled");
        return;
    }
    // With nothing loaded, only the wish is kept, and the latest call wins. A show followed by a
    // hide before the load leaves false, and OnBannerLoaded then hides the banner.
    if (!IsBannerReady(key)) {
        Log.Debug(fmt::format("Banner {} is NOT available yet!", key));
        _waitingBannerReadyDictionary[key] = show;
        return;
    }
    if (!show) {
        Log.Debug("Hide Banner!");
        _waitingBannerReadyDictionary[key] = false;
        HideBanner(DefaultAdUnitKey);
    } else if (!IsBannerCaching(key)) {
        Log.Debug("Show Banner " + key);
        _waitingBannerReadyDictionary[key] = true;
        ShowBanner(DefaultAdUnitKey);
    } else {
        Log.Debug("Waiting for banner ready");
        _waitingBannerReadyDictionary[key] = true;
    }
}

// Auto refresh follows visibility here and in HideBanner, so it is switched off for a hidden
// banner.
void OrvAd::ShowBanner(const std::string& key) {
    const std::string unitId = UnitId(AdFormat::Banner, key);
    Service().ShowBanner(unitId, true);
    Service().SetBannerAutoRefresh(unitId, true);
    IsBannerVisible = true;
    BannerVisibilityStateChanged.Raise(key, true);
}

void OrvAd::HideBanner(const std::string& key) {
    const std::string unitId = UnitId(AdFormat::Banner, key);
    Service().ShowBanner(unitId, false);
    Service().SetBannerAutoRefresh(unitId, false);
    IsBannerVisible = false;
    BannerVisibilityStateChanged.Raise(key, false);
}

// Interstitials

bool OrvAd::StartInterstitialAd(const std::string& key) {
    if (!IsInterstitialActive()) {
        Log.Error("Interstitials are DISABLED");
        return false;
    }
    const bool ready = IsInterstitialReady(key);
    // An attempt is reported for a unit that is ready or still loading, though only a ready one is
    // shown; there is no waiting as with rewarded videos.
    if (ready || IsInterstitialCaching(key))
        InterstitialStartAttempted.Raise();
    if (!ready) {
        Log.Error(fmt::format("Interstitial {} is NOT available yet!", key));
        return false;
    }
    const std::string unitId = UnitId(AdFormat::Interstitial, key);
    // The show is put off until after a fixed update, so a result of true means scheduled and not
    // yet on screen. The unit stays ready until then. It must be marked as used, because
    // CacheInterstitial turns away a unit that is still listed as ready.
    CoroutineController::DoAfterFixedUpdate(WhileAlive(this, [this, unitId] {
        AdUnitIsUsed(unitId);
        Service().ShowInterstitial(unitId);
    }));
    return true;
}

void OrvAd::OnInterstitialShown(const std::string& unitId) {
    const std::optional<std::string> key = FindKey(AdFormat::Interstitial, unitId);
    if (!key)
        return;
    Log.Info("Interstitial Shown");
    AdStarted.Raise(AdFormat::Interstitial, *key);
}

// The service tells only that the ad went away, so a dismissed interstitial counts as watched.
void OrvAd::OnInterstitialDismissed(const std::string& unitId) {
    const std::optional<std::string> key = FindKey(AdFormat::Interstitial, unitId);
    if (!key)
        return;
    Log.Info(fmt::format("Interstitial {} Dismissed", *key));
    Enqueue([this, key = *key] { CacheInterstitial(key); });
    AdFinished.Raise(AdFormat::Interstitial, *key, AdUserResult::Watched);
}

// Rewarded videos

void OrvAd::StartRewardedVideo(const std::string& reason, const std::string& key) {
    if (!IsRewardedVideoActive()) {
        Log.Warning("Rewarded Video is disabled");
        // Whoever waits for this video hears that there is none.
        AdFinished.Raise(AdFormat::RewardedVideo, key, AdUserResult::NotAvailable);
        return;
    }
    if (!IsPhone()) {
        StartRewardedVideoWithoutService(key);
        return;
    }
    // A ready video plays at once, a loading one is waited for, and with neither the player is
    // told straight away. The reason is kept for RewardedVideoFinished, which is raised after the
    // video has closed.
    if (IsRewardedVideoReady(key)) {
        _rewardedVideoReason = reason;
        ShowRewardedVideo(key);
        return;
    }
    if (IsRewardedVideoCaching(key)) {
        _rewardedVideoReason = reason;
        WaitForRewardedVideo(DefaultAdUnitKey);
    } else {
        RewardedVideoNotAvailable(key, true);
    }
    Log.Debug(fmt::format("Rewarded Video {} is NOT available yet!", key));
}

void OrvAd::ShowRewardedVideo(const std::string& key) {
    const std::string unitId = UnitId(AdFormat::RewardedVideo, key);
    // The reward belongs to this showing alone, whatever became of the last one.
    _videoWatchedState = false;
    Service().ShowRewardedVideo(unitId);
    AdUnitIsUsed(unitId);
}

// The listeners hear of the missing video whether or not the notice is opened.
void OrvAd::RewardedVideoNotAvailable(const std::string& key, bool openNotice) {
    if (openNotice)
        OpenAdsNotReadyOverlay();
    RewardedVideoWatchableStateChanged.Raise(key, IsRewardedVideoWatchable(key));
    AdFinished.Raise(AdFormat::RewardedVideo, key, AdUserResult::NotAvailable);
}

void OrvAd::WaitForRewardedVideo(const std::string& key) {
    if (_rewardedWait)
        return; // A wait is already running; it ends for both.
    // This object stands for the wait: the timer and the fill handler are both bound to it, and a
    // non-null pointer means that a wait is running.
    _rewardedWait = std::make_unique<Object>();
    const Object* wait = _rewardedWait.get();
    CoroutineController::DoAfterGivenTime(RewardedWaitSeconds,
                                          WhileAlive(wait, [this, key] { EndRewardedWait(key, false); }));
    AdRequestResult.Subscribe(wait, [this, key](AdFormat format, const std::string&, AdNetworkResult result) {
        if (format != AdFormat::RewardedVideo || result != AdNetworkResult::Fill)
            return; // The timer decides after a failure: another load may still come in time.
        Log.Debug("Rewarded result is fill.");
        EndRewardedWait(key, true);
    });
    if (const Ref<OverlayManager> overlays = Nav::Overlay())
        overlays->Open(Game::LoadingOverlayParams(false));
}

// Reached from the timer or from a fill, whichever comes first. The overlay is touched only while
// the loading overlay is the active one. After a timeout it is not closed here, because the notice
// closes it before opening. If something else is on screen by then, no notice appears, but the
// listeners are still told.
void OrvAd::EndRewardedWait(const std::string& key, bool filled) {
    // Ending it drops its timer and its handler, so a fill that comes later plays nothing.
    _rewardedWait.reset();
    const Ref<OverlayManager> overlays = Nav::Overlay();
    const bool loadingShown = overlays && overlays->CompareActiveContentType(LoadingOverlay);
    if (filled) {
        if (loadingShown)
            overlays->Close();
        ShowRewardedVideo(key);
        return;
    }
    AdRequestResult.Raise(AdFormat::RewardedVideo, key, AdNetworkResult::Fail);
    RewardedVideoNotAvailable(key, loadingShown);
}

// Plays the part of the service off the phones, driven by the editor switches. On a good
// connection the outcome is raised at once. On a bad one the loading wait opens, and after
// AvailableAfterInEditor seconds the switch is cleared. If the wait is still running, the request
// is then made again and takes the good path.
void OrvAd::StartRewardedVideoWithoutService(const std::string& key) {
    if (!BadConnectionInEditor) {
        AdFinished.Raise(AdFormat::RewardedVideo, key,
                         SucceedRewardedInEditor ? AdUserResult::Watched : AdUserResult::Aborted);
        return;
    }
    WaitForRewardedVideo(DefaultAdUnitKey);
    CacheRewardedVideo(key, 7);
    CoroutineController::DoAfterGivenTime(static_cast<float>(AvailableAfterInEditor), WhileAlive(this, [this, key] {
                                              BadConnectionInEditor = false;
                                              // A wait that has run out has already told that there is no video.
                                              if (!_rewardedWait)
                                                  return;
                                              // Dropped before the restart, so that its timer
                                              // cannot also report a missing video.
                                              _rewardedWait.reset();
                                              if (const Ref<OverlayManager> overlays = Nav::Overlay();
                                                  overlays && overlays->CompareActiveContentType(LoadingOverlay))
                                                  overlays->Close();
                                              StartRewardedVideo(_rewardedVideoReason, key);
                                          }));
}

void OrvAd::OnRewardedVideoShown(const std::string& unitId) {
    const std::optional<std::string> key = FindKey(AdFormat::RewardedVideo, unitId);
    if (!key)
        return;
    Log.Info(fmt::format("Rewarded Video {} Shown", *key));
    AdStarted.Raise(AdFormat::RewardedVideo, *key);
}

// Only notes the reward; the result is raised after the video has closed.
void OrvAd::OnRewardedVideoReceivedReward(const std::string& unitId, const std::string& /*label*/, float /*amount*/) {
    const std::optional<std::string> key = FindKey(AdFormat::RewardedVideo, unitId);
    if (!key)
        return;
    Log.Info(fmt::format("Rewarded Video {} Received Reward", *key));
    _videoWatchedState = true;
}

void OrvAd::OnRewardedVideoClicked(const std::string& unitId) {
    if (const std::optional<std::string> key = FindKey(AdFormat::RewardedVideo, unitId))
        Log.Warning(fmt::format("Rewarded Video {} Clicked", *key));
}

void OrvAd::OnRewardedVideoClosed(const std::string& unitId) {
    const std::optional<std::string> key = FindKey(AdFormat::RewardedVideo, unitId);
    if (!key)
        return;
    Log.Info(fmt::format("Rewarded Video {} Closed", *key));
    Enqueue([this, key = *key] { CacheRewardedVideo(key, 0); });
    // The reward may be reported just after the close.
    CoroutineController::DoAfterGivenTime(
        RewardedResultDelaySeconds, WhileAlive(this, [this, key = *key] {
            // Read when the delay ends and not at the close, so a reward reported in between still
            // gives Watched.
            const AdUserResult result = _videoWatchedState ? AdUserResult::Watched : AdUserResult::Aborted;
            Log.Debug(fmt::format("Rewarded Video Watch State {}", _videoWatchedState), "OnRewardedVideoClosed");
            AdFinished.Raise(AdFormat::RewardedVideo, key, result);
            RewardedVideoFinished.Raise(_rewardedVideoReason, result);
        }));
}

void OrvAd::OnRewardedVideoFailedToPlay(const std::string& unitId, const std::string& error) {
    const std::optional<std::string> key = FindKey(AdFormat::RewardedVideo, unitId);
    if (!key)
        return;
    Log.Error(fmt::format("Rewarded Video {} Failed to play. Error: {}", *key, error));
    _videoWatchedState = false;
    // CacheRewardedVideo refuses a unit that is listed as ready or loading, so both entries go
    // before the reload is queued.
    AdUnitIsUsed(unitId);
    RemoveAdUnitFromCache(unitId);
    Log.Debug("Enqueue rewarded video", "ENQUEUE");
    Enqueue([this, key = *key] { CacheRewardedVideo(key, 0); });
    AdFinished.Raise(AdFormat::RewardedVideo, *key, AdUserResult::Error);
}

// Revenue

void OrvAd::OnImpressionTrackedEvent(const std::string& unitId, const std::optional<std::string>& json) {
    Log.Debug("AD Unit ID: " + unitId, "OnImpressionTrackedEvent");
    if (!json)
        Log.Error("impressionData.JsonRepresentation is NULL!!");
    const std::string text = json.value_or("");
    Log.Debug("impressionData json: " + text);
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
        Log.Error("JSON Representation is empty!!!");
        return;
    }
    // Text that does not parse leaves the format and currency empty and is turned away below. A
    // missing revenue alone counts as 0 and is still reported.
    const std::optional<Json> data = Json::Parse(text);
    std::string format = data ? (*data)["adunit_format"].AsString().value_or("") : "";
    const std::string currency = data ? (*data)["currency"].AsString().value_or("") : "";
    const float revenue = data ? static_cast<float>((*data)["publisher_revenue"].AsDouble().value_or(0.0)) : 0.0f;
    Log.Debug(fmt::format("Impression Price: {}", revenue));
    if (format == "Fullscreen")
        format = "Interstitial";
    if (format.empty() || currency.empty()) {
        Log.Error("ImpressionData is invalid. JSON: " + text, "OnImpressionTrackedEvent");
        return;
    }
    // Both receivers get the revenue times 10000, so 0.012 is sent as about 120.
    OrvGm::Reporting().UpdateEstimatedAdRevenue(revenue * 10000, format);
    Engine::Service<SocialSdk>().LogAppEvent("fb_mobile_content_view", revenue * 10000,
                                             Json::Object({{"fb_content_type", format}, {"fb_currency", currency}}));
}

} // namespace Orvanta
