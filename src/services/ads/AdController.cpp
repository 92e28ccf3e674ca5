/*
 * Decides when ads may run and passes the requests to the `OrvAd` layer on the same scene object.
 * Interstitials are held back by a time kept in the preferences: start-up pushes it out, and each
 * watched interstitial or rating prompt sets it anew. Changes to the player's VIP and ads stats
 * enable or remove ads, and the banner gives way to a visible cross promotion and returns to its
 * remembered state afterwards. Most paths test `HasLayer` first, because `Layer` needs the
 * component to exist.
 */
#include "services/ads/AdController.h"

#include "backend/OrvGm.h"
#include "backend/promotion/OrvGmCrossPromotion.h"
#include "data/PlayerData.h"
#include "data/config/OrvRemoteSettingsProvider.h"
#include "data/config/RemoteVariable.h"
#include "data/stats/StatTable.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Preferences.h"
#include "framework/OrvLog.h"
#include "services/InternetConnectionController.h"
#include "services/ads/OrvAd.h"
#include "services/rating/RateUsController.h"

#include <cstdio>
#include <fmt/core.h>

namespace Orvanta {

using namespace Engine;

namespace {

const OrvLog Log{"AdController", DebugLevels::Debug};

// Reads the form that `FormatGeneral` writes, month first, and gives nothing for text that is
// incomplete, has a tail or names no real date.
std::optional<DateTime> ParseGeneral(const std::string& text) {
    DateTime::Parts parts;
    char end = 0;
    // The final `%c` catches trailing text: it would make the count 7, so exactly 6 means that all
    // the fields were read and nothing followed.
    if (std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%c", &parts.Month, &parts.Day, &parts.Year, &parts.Hour,
                    &parts.Minute, &parts.Second, &end) != 6)
        return std::nullopt;
    const bool valid = parts.Year >= 1 && parts.Month >= 1 && parts.Month <= 12 && parts.Day >= 1 && parts.Day <= 31 &&
                       parts.Hour >= 0 && parts.Hour < 24 && parts.Minute >= 0 && parts.Minute < 60 &&
                       parts.Second >= 0 && parts.Second < 60;
    if (!valid)
        return std::nullopt;
    const DateTime time = DateTime::From(parts);
    // A day that the month does not have comes back as another date.
    const DateTime::Parts check = time.Split();
    // 02/30/2023 passes the range test above but comes back as a day in March, and is refused
    // here.
    if (check.Day != parts.Day || check.Month != parts.Month)
        return std::nullopt;
    return time;
}

TimeSpan Seconds(int seconds) {
    return TimeSpan::FromSeconds(seconds);
}

} // namespace

// Fractions of a second are not written, so a time that is stored and read back can be earlier by
// less than a second.
std::string AdController::FormatGeneral(DateTime time) {
    const DateTime::Parts parts = time.Split();
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", parts.Month, parts.Day, parts.Year, parts.Hour,
                       parts.Minute, parts.Second);
}

// The numbers are the defaults, in seconds, for when no remote value replaces them.
AdController::AdController()
    : _interstitialCooldown(std::make_unique<RemoteInt>("interstitialCooldown", 20)),
      _interstitialCooldownForFirstSession(std::make_unique<RemoteInt>("postponeInterstitialsOnFirstSession", 120)) {}

AdController::~AdController() = default;

// A missing or unreadable time counts as now, so it does not hold an interstitial back.
DateTime AdController::NextTimeInterstitialWillBeWatched() {
    const std::optional<std::string> stored = Preferences::GetString(NextInterstitialKey);
    const std::optional<DateTime> time = stored ? ParseGeneral(*stored) : std::nullopt;
    if (stored && !time)
        Log.Warning("The stored time of the next interstitial cannot be read: " + *stored);
    return time.value_or(DateTime::UtcNow());
}

void AdController::SetNextTimeInterstitialWillBeWatched(DateTime time) {
    Preferences::SetString(NextInterstitialKey, FormatGeneral(time));
}

// Finds the component on first use and keeps it. The result is dereferenced, so the owner must
// have an `OrvAd`.
OrvAd& AdController::Layer() {
    if (!Ads)
        Ads = Owner().Get<OrvAd>();
    return *Ads;
}

// Looks again on each call until the component is found, so a layer added later is picked up.
bool AdController::HasLayer() {
    if (!Ads)
        Ads = Owner().Get<OrvAd>();
    return static_cast<bool>(Ads);
}

// Start-up

void AdController::OnStart() {
    Log.Debug("AdController Start");
    Game::PlayerData::Stats()["IsVip"].Changed.Subscribe(this, &AdController::OnPlayerVipStateChanged);
    Game::PlayerData::Stats()["Ads"].Changed.Subscribe(this, &AdController::OnAdsStateChanged);
    OrvGmCrossPromotion::CrossPromotionVisibilityChanged.Subscribe(this,
                                                                   &AdController::OnCrossPromotionVisibilityChanged);
    OrvAd::AdRequestResult.Subscribe(this, &AdController::OrvAdOnAdRequestResult);
    HasLayer();
    // The cooldowns are remote values, so the postponement waits for the settings; `WhileAlive`
    // covers a controller destroyed before they arrive.
    OrvGm::RemoteSettings().DoAfterInitialized(WhileAlive(this, [this] { PostponeInterstitial(); }));
    InitializeAds();
}

void AdController::PostponeInterstitial() {
    const int postpone = OrvPlayerData::IsFirstSession() ? _interstitialCooldownForFirstSession->Value()
                                                         : _interstitialCooldown->Value();
    // Counted from the stored time, or from now if there is none: a first session with nothing
    // stored and the default of 120 allows its first interstitial two minutes from now.
    SetNextTimeInterstitialWillBeWatched(NextTimeInterstitialWillBeWatched() + Seconds(postpone));
    Log.Debug(fmt::format("interstitialCooldown: {}", _interstitialCooldown->Value()));
    Log.Debug(fmt::format("postponeInterstitialsOnFirstSession: {}", _interstitialCooldownForFirstSession->Value()));
}

void AdController::InitializeAds() {
    if (!HasLayer())
        return;
    const bool adsActive = OrvPlayerData::IsAdsActive();
    Layer().EnableAds(adsActive, adsActive, true);
}

// The events live outside this component, so each subscription has to be dropped here.
// `AdFinished` is included because an interstitial may still be pending.
void AdController::OnDestroy() {
    Game::PlayerData::Stats()["IsVip"].Changed.Unsubscribe(this, &AdController::OnPlayerVipStateChanged);
    Game::PlayerData::Stats()["Ads"].Changed.Unsubscribe(this, &AdController::OnAdsStateChanged);
    OrvGmCrossPromotion::CrossPromotionVisibilityChanged.Unsubscribe(this,
                                                                     &AdController::OnCrossPromotionVisibilityChanged);
    OrvAd::AdRequestResult.Unsubscribe(this, &AdController::OrvAdOnAdRequestResult);
    OrvAd::AdFinished.Unsubscribe(this, &AdController::AdFinished);
}

// The player's state

void AdController::OnAdsStateChanged() {
    Log.Debug(fmt::format("Ads State Changed: {}", OrvPlayerData::IsAdsActive()));
    if (!OrvPlayerData::IsAdsActive() && HasLayer())
        Layer().RemoveAds(true, true, false);
}

void AdController::OnPlayerVipStateChanged() {
    Log.Debug(fmt::format("PlayerVipStateChanged: {}", OrvPlayerData::IsVip()));
    if (!HasLayer())
        return;
    // The end of VIP goes through `InitializeAds`, which asks `IsAdsActive` again, so ads that are
    // inactive for another reason are not enabled by it.
    if (OrvPlayerData::IsVip())
        Layer().RemoveAds(true, true, false);
    else
        InitializeAds();
}

void AdController::OnCrossPromotionVisibilityChanged(bool /*visible*/) {}

void AdController::OrvAdOnAdRequestResult(AdFormat format, const std::string& /*key*/, AdNetworkResult result) {
    // A banner that fills while the cross promotion is up would cover or join it, so it is hidden
    // at once and noted for later.
    if (format == AdFormat::Banner && result == AdNetworkResult::Fill && OrvGmCrossPromotion::IsCrossPromotionVisible())
        ToggleBannerWithCrossPromotionVisibility(true);
}

// The banner

void AdController::ToggleBannerVisibility(bool toggle) {
    if (!HasLayer())
        return;
    Log.Warning(fmt::format("Toggle Banner: {}", toggle));
    // Without a connection a request to show becomes one to hide; a request to hide is passed on
    // either way.
    Layer().ToggleBannerVisibility(toggle && InternetConnectionController::HasConnection(), false,
                                   OrvAd::DefaultAdUnitKey);
}

void AdController::ToggleBannerWithCrossPromotionVisibility(bool isVisible) {
    if (isVisible) {
        // The state must be read before the hiding call below changes it. A banner still being
        // waited for counts as shown, so it too is brought back when the promotion goes.
        if (HasLayer())
            _lastBannerState = Layer().IsBannerVisible || Layer().WaitForBannerReady(OrvAd::DefaultAdUnitKey);
        Log.Debug(fmt::format("Last Banner State Set: {}", _lastBannerState), "OnCrossPromotionVisibilityChanged");
        ToggleBannerVisibility(false);
    } else {
        Log.Debug(fmt::format("Return back to last banner state: {}", _lastBannerState));
        ToggleBannerVisibility(_lastBannerState);
    }
}

void AdController::CacheBanner(bool /*ignoreCachingInProgress*/) {
    if (!HasLayer())
        return;
    // A banner that is already loaded is shown instead of being requested again.
    if (Layer().IsBannerReady(OrvAd::DefaultAdUnitKey))
        ToggleBannerVisibility(true);
    else
        Layer().CacheBanner();
}

// Starting ads

bool AdController::StartBannerAd() {
    // While the promotion is visible no banner is started; the current banner state is only noted
    // and the banner hidden.
    if (OrvGmCrossPromotion::IsCrossPromotionVisible())
        ToggleBannerWithCrossPromotionVisibility(true);
    else
        Layer().StartBannerAd(OrvAd::DefaultAdUnitKey);
    return true;
}

// Passes from the stored second onwards. A refusal also notifies listeners and records
// "OnCooldown" as the last result.
bool AdController::PassesCooldown() {
    const DateTime next = NextTimeInterstitialWillBeWatched();
    const DateTime now = DateTime::UtcNow();
    if (next <= now)
        return true;
    Log.Error(fmt::format("Interstitial can't be watched now. Wait {} seconds.", (next - now).Seconds()));
    InvokeInterstitialCantBeWatched();
    _lastStartInterstitialResult = "OnCooldown";
    return false;
}

void AdController::SubscribeInterstitialFinished() {
    // An interstitial that ended unwatched leaves its handler subscribed. Without dropping it
    // first, the next watched one would be counted twice.
    OrvAd::AdFinished.Unsubscribe(this, &AdController::AdFinished);
    OrvAd::AdFinished.Subscribe(this, &AdController::AdFinished);
}

// For an interstitial, false means that none was started, and `_lastStartInterstitialResult` tells
// why. Banners and rewarded videos return true whatever the layer does with them.
bool AdController::StartAd(AdFormat format, const std::string& reason) {
    HasLayer();
    Log.Debug(fmt::format("Starting ad {}", static_cast<int>(format)));
    switch (format) {
    case AdFormat::Banner: return StartBannerAd();
    case AdFormat::Interstitial: {
        if (!PassesCooldown())
            return false;
        OrvPlayerData& player = Game::PlayerData::Instance();
        const int count = player.TotalInterstitialCount();
        const int playCount = RateUsController::Instance().RateUsTotalPlayCount;
        // The rating prompt takes the place of every `playCount`-th interstitial until it has been
        // shown: with 5, a count of 4 gives (4 + 1) % 5 == 0. The zero test on `playCount` must
        // stay ahead of the remainder, which cannot be taken by zero, and the one on `count` keeps
        // the prompt from replacing the very first interstitial.
        if (!OrvPlayerData::IsVip() && count != 0 && playCount != 0 && (count + 1) % playCount == 0 &&
            !OrvPlayerData::RateUsShown()) {
            Log.Info("Show RateUs", "StartAd");
            InvokeInterstitialCantBeWatched();
            RateUsController::Instance().Show();
            // The prompt counts as a watched interstitial, which moves the count past this turn
            // and restarts the cooldown.
            InterstitialWatched();
            _lastStartInterstitialResult = "RateUs";
            return false;
        }
        if (!Layer().StartInterstitialAd(OrvAd::DefaultAdUnitKey)) {
            _lastStartInterstitialResult = "AdFailed";
            return false;
        }
        Log.Info("Interstitial can be watched now: " + FormatGeneral(NextTimeInterstitialWillBeWatched()));
        _lastStartInterstitialResult = "AdStarted";
        // Reached only after a successful start, so a failed one adds no handler.
        SubscribeInterstitialFinished();
        return true;
    }
    case AdFormat::RewardedVideo:
        Log.Info("Starting rewarded video: " + FormatGeneral(NextTimeInterstitialWillBeWatched()));
        // Rewarded videos neither test the cooldown nor restart it, as `AdFinished` ignores their
        // format.
        Layer().StartRewardedVideo(reason, OrvAd::DefaultAdUnitKey);
        return true;
    default: return true;
    }
}

void AdController::InterstitialWatched() {
    OrvPlayerData& player = Game::PlayerData::Instance();
    player.SetTotalInterstitialCount(player.TotalInterstitialCount() + 1);
    // Counted from now and not from the old stored time: with the default of 20, one watched at
    // 10:00:00 allows the next at 10:00:20.
    SetNextTimeInterstitialWillBeWatched(DateTime::UtcNow() + Seconds(_interstitialCooldown->Value()));
}

void AdController::AdFinished(AdFormat format, const std::string& /*key*/, AdUserResult result) {
    // Other formats and unwatched interstitials leave the count, the cooldown and the subscription
    // as they were.
    if (format != AdFormat::Interstitial || result != AdUserResult::Watched)
        return;
    OrvAd::AdFinished.Unsubscribe(this, &AdController::AdFinished);
    InterstitialWatched();
    Log.Debug("Next time interstitial will be watched: " + FormatGeneral(NextTimeInterstitialWillBeWatched()));
}

} // namespace Orvanta
