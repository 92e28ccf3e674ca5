/*
 * Keeps ads loaded and knows which formats are switched on. EnableAds sets the switches and, once
 * there is a connection, starts the service, subscribes to its events and queues the first loads.
 * A coroutine takes one load at a time from _cacheQueue. A load puts its unit id on the caching
 * list, and the service's answer moves it to the ready list or takes it off for another try. An
 * interstitial or rewarded video that is used up or expires leaves the ready list and is loaded
 * again. Callers name an ad by key, the service by unit id.
 */
#include "services/ads/OrvAd.h"

#include "data/GameConfig.h"
#include "data/player/OrvPlayerData.h"
#include "engine/core/Routines.h"
#include "engine/device/Device.h"
#include "framework/CoroutineController.h"
#include "framework/OrvLog.h"
#include "services/InternetConnectionController.h"

#include <algorithm>
#include <fmt/core.h>

namespace Orvanta {

using namespace Engine;

namespace {

const OrvLog Log{"OrvAd", DebugLevels::Debug};

bool Contains(const std::vector<std::string>& list, const std::string& unitId) {
    return std::ranges::find(list, unitId) != list.end();
}

// Keeps a unit at most once in a list, so that the single erase in RemoveFrom is enough to clear
// it.
void AddOnce(std::vector<std::string>& list, const std::string& unitId) {
    if (!Contains(list, unitId))
        list.push_back(unitId);
}

void RemoveFrom(std::vector<std::string>& list, const std::string& unitId) {
    if (const auto found = std::ranges::find(list, unitId); found != list.end())
        list.erase(found);
}

// Only this exact text in the message means that there was no ad to give; any other error is a
// failure.
AdNetworkResult ResultOf(const std::string& error) {
    return error.find("No ads found") != std::string::npos ? AdNetworkResult::NoFill : AdNetworkResult::Fail;
}

} // namespace

// What is on

const OrvAd::PlatformSettings& OrvAd::Settings() const {
    // Every platform other than iOS gets the Android settings, DevicePlatform::Other included.
    return Engine::Service<Device>().Platform() == DevicePlatform::Ios ? Ios : Android;
}

// Three switches must agree: the one set at run time, the platform's and the format's own. The
// other two formats follow the same rule.
bool OrvAd::IsBannerActive() const {
    return _isBannerEnabled && Settings().Enabled && Settings().Banner.Enabled;
}

bool OrvAd::IsInterstitialActive() const {
    return _isInterstitialEnabled && Settings().Enabled && Settings().Interstitial.Enabled;
}

bool OrvAd::IsRewardedVideoActive() const {
    return _isRewardedVideoEnabled && Settings().Enabled && Settings().RewardedVideo.Enabled;
}

// Grows by 5 seconds with each failure in a row, up to 30. OnBannerFailed counts the failure
// first, so the first retry waits 5 * 1 + 5 = 10 seconds, the second 15, and from the fifth on 30.
// A successful load sets the count back to 0.
int OrvAd::BannerRequestDelay() const {
    return std::clamp(5 * _bannerFailCount + 5, 5, 30);
}

const OrvAd::AdUnitDictionary& OrvAd::UnitsOf(AdFormat format) const {
    static const AdUnitDictionary none;
    switch (format) {
    case AdFormat::Banner: return Settings().Banner.UnitIds;
    case AdFormat::Interstitial: return Settings().Interstitial.UnitIds;
    case AdFormat::RewardedVideo: return Settings().RewardedVideo.UnitIds;
    default: return none;
    }
}

// An unknown key gives an empty id, which the ready and caching queries answer with false.
std::string OrvAd::UnitId(AdFormat format, const std::string& key) const {
    const std::string* unitId = UnitsOf(format).TryGetValue(key);
    return unitId ? *unitId : std::string();
}

AdMediation& OrvAd::Service() {
    return Engine::Service<AdMediation>();
}

// Queries

bool OrvAd::IsAdUnitReady(const std::string& unitId) const {
    return !unitId.empty() && Contains(_readyAdUnits, unitId);
}

bool OrvAd::IsAdUnitCaching(const std::string& unitId) const {
    return !unitId.empty() && Contains(_cachingAdUnits, unitId);
}

bool OrvAd::IsBannerReady(const std::string& key) const {
    return IsAdUnitReady(UnitId(AdFormat::Banner, key));
}

bool OrvAd::IsInterstitialReady(const std::string& key) const {
    return IsAdUnitReady(UnitId(AdFormat::Interstitial, key));
}

bool OrvAd::IsRewardedVideoReady(const std::string& key) const {
    return IsAdUnitReady(UnitId(AdFormat::RewardedVideo, key));
}

bool OrvAd::IsBannerCaching(const std::string& key) const {
    return IsAdUnitCaching(UnitId(AdFormat::Banner, key));
}

bool OrvAd::IsInterstitialCaching(const std::string& key) const {
    return IsAdUnitCaching(UnitId(AdFormat::Interstitial, key));
}

bool OrvAd::IsRewardedVideoCaching(const std::string& key) const {
    return IsAdUnitCaching(UnitId(AdFormat::RewardedVideo, key));
}

// A video still loading counts, because StartRewardedVideo can wait for it. Without a connection
// even a loaded one does not.
bool OrvAd::IsRewardedVideoWatchable(const std::string& key) const {
    if (!InternetConnectionController::HasConnection())
        return false;
    return IsRewardedVideoReady(key) || IsRewardedVideoCaching(key);
}

bool OrvAd::WaitForBannerReady(const std::string& key) const {
    const auto found = _waitingBannerReadyDictionary.find(key);
    return found != _waitingBannerReadyDictionary.end() && found->second;
}

// The way back from the service's unit id to the key. The event handlers give up when there is
// none; if two keys share a unit id, the first one met is returned.
std::optional<std::string> OrvAd::FindKey(AdFormat format, const std::string& unitId) const {
    for (const auto& [key, id] : UnitsOf(format)) {
        if (id == unitId)
            return key;
    }
    return std::nullopt;
}

// Test 7 in group 2 gives "AbTestId:7,AbTestGroup:2"; a test id of 0 or below gives an empty
// keyword.
std::string OrvAd::GenerateKeyword() {
    const int testId = OrvPlayerData::AbTestId();
    return testId > 0 ? fmt::format("AbTestId:{},AbTestGroup:{}", testId, OrvPlayerData::AbTestGroup()) : std::string();
}

// The lists

void OrvAd::AdUnitIsReady(const std::string& unitId) {
    AddOnce(_readyAdUnits, unitId);
}

void OrvAd::AdUnitIsUsed(const std::string& unitId) {
    RemoveFrom(_readyAdUnits, unitId);
}

void OrvAd::AddAdUnitToCache(const std::string& unitId) {
    AddOnce(_cachingAdUnits, unitId);
}

void OrvAd::RemoveAdUnitFromCache(const std::string& unitId) {
    RemoveFrom(_cachingAdUnits, unitId);
}

// Switches

void OrvAd::EnableAds(bool enableBanner, bool enableInterstitial, bool enableRewardedVideo) {
    const bool allowed = Game::GameConfig::Instance().IsAdsActive();
    _isBannerEnabled = enableBanner && allowed;
    _isInterstitialEnabled = enableInterstitial && allowed;
    _isRewardedVideoEnabled = enableRewardedVideo && allowed;
    // The switches are set at once, but the start waits for a connection and reads them then, so
    // formats turned off in the meantime are not loaded. The order matters: LoadActiveAds
    // subscribes the handlers before CacheActiveAds starts the loads whose answers they take.
    InternetConnectionController::DoAfterConnectionAvailable(WhileAlive(this, [this] {
        Initialize();
        LoadActiveAds();
        CacheActiveAds();
    }));
}

void OrvAd::RemoveAds(bool banner, bool interstitial, bool rewardedVideo) {
    Log.Debug(
        fmt::format("RemoveAds banner: {}, interstitial: {}, rewarded video: {}", banner, interstitial, rewardedVideo));
    _isBannerEnabled = !banner;
    _isInterstitialEnabled = !interstitial;
    _isRewardedVideoEnabled = !rewardedVideo;
    if (banner)
        ToggleBannerVisibility(false, false, DefaultAdUnitKey);
}

// Stops the loop and empties the queue as well as switching the formats off, so no waiting load is
// started. Requests already made to the service are not withdrawn.
void OrvAd::DisableAllAds() {
    if (!_cacheCoroutine.empty() && CoroutineController::IsCoroutineRunning(_cacheCoroutine))
        CoroutineController::StopCoroutine(_cacheCoroutine);
    _cacheCoroutine.clear();
    _cacheQueue.clear();
    RemoveAds(true, true, true);
}

// Start-up

void OrvAd::Initialize() {
    AdMediation& service = Service();
    if (service.IsInitialized()) {
        Log.Debug("The ad service is already initialized");
        return;
    }
    // Subscribed before Initialize is called, so that the answer is not missed. Taken out first,
    // so that a second call before the service is ready leaves one handler.
    service.Initialized.Unsubscribe(this, &OrvAd::OnSdkInitialized);
    service.Initialized.Subscribe(this, &OrvAd::OnSdkInitialized);
    service.Initialize({.AdUnitId = UnitId(AdFormat::Banner, DefaultAdUnitKey),
                        .MediatedNetworks = MediatedNetworks,
                        .AllowLegitimateInterest = true,
                        .Logging = false});
    service.EnableLocationSupport();
    if (!_subscribedToConnection) {
        InternetConnectionController::StatusChanged.Subscribe(this, &OrvAd::OnConnectionStatusChanged);
        service.ImpressionTracked.Subscribe(this, &OrvAd::OnImpressionTrackedEvent);
        _subscribedToConnection = true;
    }
}

void OrvAd::OnSdkInitialized(const std::string& unitId) {
    Log.Info("The ad service is initialized with " + unitId);
    Service().Initialized.Unsubscribe(this, &OrvAd::OnSdkInitialized);
}

// With false it only takes the handlers out, as OnDestroy does for the three formats. None and
// Native have no handlers.
void OrvAd::SubscribeService(bool subscribe, AdFormat format) {
    AdMediation& service = Service();
    // Taken out first, so that enabling twice in a run leaves one copy of each.
    const auto link = [this, subscribe](auto& event, auto method) {
        event.Unsubscribe(this, method);
        if (subscribe)
            event.Subscribe(this, method);
    };
    switch (format) {
    case AdFormat::Banner:
        link(service.BannerLoaded, &OrvAd::OnBannerLoaded);
        link(service.BannerFailed, &OrvAd::OnBannerFailed);
        break;
    case AdFormat::Interstitial:
        link(service.InterstitialLoaded, &OrvAd::OnInterstitialLoaded);
        link(service.InterstitialFailed, &OrvAd::OnInterstitialFailed);
        link(service.InterstitialShown, &OrvAd::OnInterstitialShown);
        link(service.InterstitialDismissed, &OrvAd::OnInterstitialDismissed);
        link(service.InterstitialExpired, &OrvAd::OnInterstitialExpired);
        break;
    case AdFormat::RewardedVideo:
        link(service.RewardedVideoLoaded, &OrvAd::OnRewardedVideoLoaded);
        link(service.RewardedVideoFailed, &OrvAd::OnRewardedVideoFailed);
        link(service.RewardedVideoFailedToPlay, &OrvAd::OnRewardedVideoFailedToPlay);
        link(service.RewardedVideoShown, &OrvAd::OnRewardedVideoShown);
        link(service.RewardedVideoClosed, &OrvAd::OnRewardedVideoClosed);
        link(service.RewardedVideoExpired, &OrvAd::OnRewardedVideoExpired);
        link(service.RewardedVideoClicked, &OrvAd::OnRewardedVideoClicked);
        link(service.RewardedVideoReceivedReward, &OrvAd::OnRewardedVideoReceivedReward);
        break;
    default: break;
    }
}

void OrvAd::LoadActiveAds() {
    if (IsBannerActive()) {
        // try_emplace leaves an entry that is already there, so a banner asked for before this
        // point is still shown once it loads.
        for (const std::string& key : Settings().Banner.UnitIds.Keys())
            _waitingBannerReadyDictionary.try_emplace(key, false);
        SubscribeService(true, AdFormat::Banner);
        Service().LoadPlugins(AdMediation::Kind::Banner, Settings().Banner.UnitIds.Values());
    }
    if (IsInterstitialActive()) {
        SubscribeService(true, AdFormat::Interstitial);
        Service().LoadPlugins(AdMediation::Kind::Interstitial, Settings().Interstitial.UnitIds.Values());
    }
    if (IsRewardedVideoActive()) {
        SubscribeService(true, AdFormat::RewardedVideo);
        Service().LoadPlugins(AdMediation::Kind::RewardedVideo, Settings().RewardedVideo.UnitIds.Values());
    }
}

// The queue keeps this order, one load per step: rewarded video first, then interstitial, then
// banner. The loop's key is kept so that DisableAllAds can stop it.
void OrvAd::CacheActiveAds() {
    if (IsRewardedVideoActive())
        Enqueue([this] { CacheRewardedVideo(); });
    if (IsInterstitialActive())
        Enqueue([this] { CacheInterstitial(); });
    if (IsBannerActive())
        Enqueue([this] { CacheBanner(); });
    Routine loop = CacheAdsCoroutine();
    _cacheCoroutine = CoroutineController::GenerateKey(loop);
    CoroutineController::StartCoroutine(std::move(loop), _cacheCoroutine, true);
}

void OrvAd::Enqueue(std::function<void()> action) {
    _cacheQueue.push_back(std::move(action));
}

// Takes at most one load per step. While the service is not initialized or there is no connection,
// the queue is left as it is, so the loads wait instead of being lost.
Routine OrvAd::CacheAdsCoroutine() {
    const Ref<OrvAd> self(this);
    while (self) {
        if (Service().IsInitialized() && !_cacheQueue.empty() && InternetConnectionController::HasConnection()) {
            // Moved out and popped before it runs, so the action may add to the queue or clear it
            // without touching itself.
            const std::function<void()> action = std::move(_cacheQueue.front());
            _cacheQueue.pop_front();
            Log.Debug("action", "CacheAdsCoroutine");
            action();
        }
        co_await RealSeconds(QueueStepSeconds);
    }
}

// The argument is not needed, because IsRewardedVideoWatchable asks for the connection itself.
// Losing the connection makes even a loaded video unwatchable, so listeners are told on each
// change.
void OrvAd::OnConnectionStatusChanged(bool /*connected*/) {
    RewardedVideoWatchableStateChanged.Raise(DefaultAdUnitKey, IsRewardedVideoWatchable(DefaultAdUnitKey));
}

// The handlers are bound to this object and must not be called after it is gone.
void OrvAd::OnDestroy() {
    AdMediation& service = Service();
    service.ImpressionTracked.Unsubscribe(this, &OrvAd::OnImpressionTrackedEvent);
    service.Initialized.Unsubscribe(this, &OrvAd::OnSdkInitialized);
    InternetConnectionController::StatusChanged.Unsubscribe(this, &OrvAd::OnConnectionStatusChanged);
    for (const AdFormat format : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::RewardedVideo})
        SubscribeService(false, format);
}

// Loading

void OrvAd::CacheBanner(const std::string& key) {
    const std::string unitId = UnitId(AdFormat::Banner, key);
    // A request is made only for a unit on neither list and a format that is on, so a unit already
    // loading is not asked for twice. CacheInterstitial and CacheRewardedVideo check in the same
    // order.
    if (IsAdUnitReady(unitId)) {
        Log.Error(fmt::format("Banner {} is ALREADY cached", key));
    } else if (!IsBannerActive()) {
        Log.Error("Banners are DISABLED");
    } else if (IsAdUnitCaching(unitId)) {
        Log.Error(fmt::format("Banner {} is ALREADY caching", key));
    } else {
        // Listed before the request goes out, so that an answer which comes at once finds the
        // entry to remove.
        AddAdUnitToCache(unitId);
        Log.Info("Caching Banner " + key);
        Service().RequestBanner(unitId, "");
    }
}

void OrvAd::CacheInterstitial(const std::string& key) {
    const std::string unitId = UnitId(AdFormat::Interstitial, key);
    if (IsAdUnitReady(unitId)) {
        Log.Error(fmt::format("Interstitial {} is ALREADY cached!", key));
    } else if (!IsInterstitialActive()) {
        Log.Error("Interstitials are DISABLED");
    } else if (IsAdUnitCaching(unitId)) {
        Log.Error(fmt::format("Interstitial {} is ALREADY caching", key));
    } else {
        AddAdUnitToCache(unitId);
        Log.Info("Caching interstitial " + key);
        const std::string keyword = GenerateKeyword();
        Log.Debug("Request Interstitial with keyword: " + keyword);
        Service().RequestInterstitial(unitId, keyword);
    }
}

void OrvAd::CacheRewardedVideo(const std::string& key, float requestAfter) {
    const std::string unitId = UnitId(AdFormat::RewardedVideo, key);
    if (IsAdUnitReady(unitId)) {
        Log.Error(fmt::format("Rewarded video {} is ALREADY cached!", key));
    } else if (!IsRewardedVideoActive()) {
        Log.Error("Rewarded Videos are DISABLED");
    } else if (IsAdUnitCaching(unitId)) {
        Log.Error(fmt::format("Rewarded video {} is ALREADY caching", key));
    } else {
        // The unit counts as loading during the delay too, so a second call is refused and
        // StartRewardedVideo may already wait for it.
        AddAdUnitToCache(unitId);
        Log.Info(fmt::format("Caching rewarded video {}. IsRewardedWatchable {}", key, IsRewardedVideoWatchable(key)));
        RewardedVideoWatchableStateChanged.Raise(key, IsRewardedVideoWatchable(key));
        const std::string keyword = GenerateKeyword();
        Log.Debug("Request rewarded with keyword: " + keyword);
        CoroutineController::DoAfterGivenTime(requestAfter,
                                              [unitId, keyword] { Service().RequestRewardedVideo(unitId, keyword); });
    }
}

// Load results. A unit that no key names was not asked for here, and is left alone.

void OrvAd::OnBannerLoaded(const std::string& unitId, float /*height*/) {
    const std::optional<std::string> key = FindKey(AdFormat::Banner, unitId);
    if (!key)
        return;
    Log.Info(fmt::format("Banner {} has been loaded", *key), "OnBannerLoaded");
    _bannerFailCount = 0;
    RemoveAdUnitFromCache(unitId);
    // Must come before the hiding below: ToggleBannerVisibility acts only on a ready unit and
    // would otherwise just note the wish, leaving the banner on screen.
    AdUnitIsReady(unitId);
    if (WaitForBannerReady(*key)) {
        Log.Info("Show Banner " + *key);
        _waitingBannerReadyDictionary[*key] = false;
        IsBannerVisible = true; // The service shows a banner by itself once it has loaded.
    } else {
        Log.Info("Hide Banner " + *key);
        ToggleBannerVisibility(false, false, *key);
    }
    AdRequestResult.Raise(AdFormat::Banner, *key, AdNetworkResult::Fill);
}

void OrvAd::OnBannerFailed(const std::string& unitId, const std::string& error) {
    const std::optional<std::string> key = FindKey(AdFormat::Banner, unitId);
    if (!key)
        return;
    Log.Error(fmt::format("Banner {} error: {}", *key, error), "OnBannerFailed");
    RemoveAdUnitFromCache(unitId);
    ++_bannerFailCount;
    // After the delay the load joins the queue rather than starting directly, so it still waits
    // for a connection.
    CoroutineController::DoAfterGivenTime(
        static_cast<float>(BannerRequestDelay()),
        WhileAlive(this, [this, key = *key] { Enqueue([this, key] { CacheBanner(key); }); }));
    AdRequestResult.Raise(AdFormat::Banner, *key, ResultOf(error));
}

void OrvAd::OnInterstitialLoaded(const std::string& unitId) {
    const std::optional<std::string> key = FindKey(AdFormat::Interstitial, unitId);
    if (!key)
        return;
    Log.Info(fmt::format("Interstitial {} has been loaded", *key));
    RemoveAdUnitFromCache(unitId);
    AdUnitIsReady(unitId);
    AdRequestResult.Raise(AdFormat::Interstitial, *key, AdNetworkResult::Fill);
}

void OrvAd::OnInterstitialFailed(const std::string& unitId, const std::string& error) {
    const std::optional<std::string> key = FindKey(AdFormat::Interstitial, unitId);
    if (!key)
        return;
    Log.Error(fmt::format("Interstitial {} error: {}", *key, error));
    // Taken off the caching list first, since CacheInterstitial refuses a unit still on it. The
    // retry has no delay of its own; the queue's step sets the pace.
    RemoveAdUnitFromCache(unitId);
    Enqueue([this, key = *key] { CacheInterstitial(key); });
    AdRequestResult.Raise(AdFormat::Interstitial, *key, ResultOf(error));
}

void OrvAd::OnInterstitialExpired(const std::string& unitId) {
    const std::optional<std::string> key = FindKey(AdFormat::Interstitial, unitId);
    if (!key)
        return;
    // An expired ad must no longer be offered, and its entry would also block the reload.
    AdUnitIsUsed(unitId);
    Enqueue([this, key = *key] { CacheInterstitial(key); });
    Log.Warning(fmt::format("Interstitial {} Expired", *key));
}

void OrvAd::OnRewardedVideoLoaded(const std::string& unitId) {
    const std::optional<std::string> key = FindKey(AdFormat::RewardedVideo, unitId);
    if (!key)
        return;
    Log.Info(fmt::format("Rewarded Video {} has been loaded", *key));
    // Both lists are brought up to date before the event is raised. A running wait answers the
    // event by showing the video, which takes the unit off the ready list again; if it were marked
    // ready only afterwards, a used video would pass for a loaded one.
    RemoveAdUnitFromCache(unitId);
    AdUnitIsReady(unitId);
    AdRequestResult.Raise(AdFormat::RewardedVideo, *key, AdNetworkResult::Fill);
}

void OrvAd::OnRewardedVideoFailed(const std::string& unitId, const std::string& error) {
    const std::optional<std::string> key = FindKey(AdFormat::RewardedVideo, unitId);
    if (!key)
        return;
    Log.Error(fmt::format("Rewarded Video {} error: {}", *key, error));
    RemoveAdUnitFromCache(unitId);
    // The reload asks the service 5 seconds after its turn in the queue. During that time the unit
    // counts as loading, so a player's request can wait for it.
    Enqueue([this, key = *key] { CacheRewardedVideo(key, 5); });
    AdRequestResult.Raise(AdFormat::RewardedVideo, *key, ResultOf(error));
}

void OrvAd::OnRewardedVideoExpired(const std::string& unitId) {
    const std::optional<std::string> key = FindKey(AdFormat::RewardedVideo, unitId);
    if (!key)
        return;
    AdUnitIsUsed(unitId);
    Enqueue([this, key = *key] { CacheRewardedVideo(key, 0); });
    Log.Warning(fmt::format("Rewarded Video {} Expired", *key));
}

} // namespace Orvanta
