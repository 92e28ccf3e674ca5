/*
 * Sends the backend session lengths, ad tallies, attribution data, the push token and the
 * advertising id. Events of the game, the ads, the push service and the tracking permission drive
 * it. Ad events fill three tallies, which a pause sends off with the stopwatch's time and then
 * clears. The other three reports each run as a routine that checks whether it is still needed,
 * posts through `Report`, and either sets a flag in `OrvPlayerData` or schedules itself again
 * after `OrvGm::RetrySeconds`. `Report` sends the player's id, so those routines post only once
 * the backend is initialized.
 */
#include "backend/OrvGmReporting.h"

#include "backend/OrvGm.h"
#include "backend/OrvGmHelper.h"
#include "data/player/OrvPlayerData.h"
#include "engine/device/Device.h"
#include "engine/net/Http.h"
#include "framework/CoroutineController.h"
#include "framework/OrvLog.h"
#include "match/GameBaseController.h"
#include "services/ads/OrvAd.h"
#include "services/consent/ZubGmIDFAController.h"
#include "services/push/PushNotificationController.h"

namespace Orvanta {

using namespace Engine;

namespace {

const OrvLog Logger{"OrvGm", DebugLevels::Debug};

constexpr const char* NotInitialized = "Zubrik GM is NOT initialized yet!";

/// Posts the player's id and one value.
HttpCall Report(const std::string& path, const std::string& name, const std::string& value) {
    const Form form = Form().Add("playerId", OrvGm::PlayerId()).Add(name, value);
    return Http::Post(OrvGm::OrvGmTrackerUrl() + path, form, OrvGm::TimeoutSeconds);
}

// Asked again at each stage of the push report, because time may pass between them and another run
// may have sent the token meanwhile.
bool IsPushTokenDue() {
    return PushNotificationController::IsPushAttributesAvailable() && !OrvPlayerData::PushTokenSent();
}

// Members that the reply leaves out keep their stored values; one that is present replaces the
// value, whatever its kind, as `TextOf` writes it.
void TakeReferral(const Json& reply) {
    OrvPlayerData::ReferralInfo& referral = OrvPlayerData::Referral();
    const auto take = [&reply](std::string_view name, std::string& value) {
        if (reply.Has(name))
            value = OrvGmHelper::TextOf(reply[name]);
    };
    take("refSource", referral.RefSource);
    take("refCampaign", referral.RefCampaign);
    take("refAdGroup", referral.RefAdGroup);
    take("refCreative", referral.RefCreative);
    Logger.Debug(fmt::format(
        "Player Attribution data is updated successfully:\nRefSource:{}\nRefCampaign:{}\nRefAdGroup:{}\nRefCreative:{}",
        referral.RefSource, referral.RefCampaign, referral.RefAdGroup, referral.RefCreative));
}

} // namespace

OrvGmReporting::OrvGmReporting() {
    OrvPlayerData::AdvertisingIdReceived.Subscribe(this, &OrvGmReporting::OnAdvertisingIdReceived);
    // A change of status is only awaited while the player has not decided yet.
    if (ZubGmIDFAController::IDFAAuthorizationStatus() == IDFAAuthorizationStatus::NotDetermined)
        ZubGmIDFAController::AuthorizationStatusChanged.Subscribe(this, &OrvGmReporting::OnAuthorizationStatusChanged);
    // Ads are counted only from here on, since their events are subscribed to once the backend is
    // initialized.
    OrvGm::DoAfterInitialized([this] { OnBackendInitialized(); });
    GameBaseController::PauseStateChanged.Subscribe(this, &OrvGmReporting::OnPauseStateChanged);
    GameBaseController::DoAfterInitialized([this] {
        Logger.Debug("Initial session date set!");
        _stopwatch.Start();
    });
}

void OrvGmReporting::OnBackendInitialized() {
    OrvAd::AdStarted.Subscribe(this, &OrvGmReporting::OnAdStarted);
    OrvAd::AdRequestResult.Subscribe(this, &OrvGmReporting::OnAdRequestResult);
    // If the token is not due because it was sent already, the subscription does no harm:
    // `UpdatePushAttributes` asks again and returns.
    if (IsPushTokenDue())
        UpdatePushAttributes();
    else
        PushNotificationController::PushAttributesAvailable.Subscribe(this, &OrvGmReporting::OnPushAttributesAvailable);
}

// Rewarded videos and interstitials count when they start. Banners count in `OnAdRequestResult`,
// once for each request that was filled.
void OrvGmReporting::OnAdStarted(AdFormat format, const std::string& /*key*/) {
    if (format == AdFormat::RewardedVideo)
        ++_rewarded.Count;
    else if (format == AdFormat::Interstitial)
        ++_interstitial.Count;
}

void OrvGmReporting::OnAdRequestResult(AdFormat format, const std::string& /*key*/, AdNetworkResult result) {
    if (format == AdFormat::Banner && result == AdNetworkResult::Fill)
        ++_banner.Count;
}

// Adds to the sums only. The counts come from the ad events, so a revenue report never changes how
// many ads were seen.
void OrvGmReporting::UpdateEstimatedAdRevenue(float revenue, const std::string& adUnitFormat) {
    if (adUnitFormat == "Interstitial")
        _interstitial.EstimatedRevenue += revenue;
    else if (adUnitFormat == "Rewarded Video")
        _rewarded.EstimatedRevenue += revenue;
    else if (adUnitFormat == "Banner")
        _banner.EstimatedRevenue += revenue;
}

void OrvGmReporting::OnPauseStateChanged(bool paused) {
    if (!paused) {
        // Coming back begins a new session from zero, so time in the background is never part of a
        // duration.
        _stopwatch.Restart();
        return;
    }
    _stopwatch.Stop();
    // Rounded to whole seconds: 61.7 is sent as 62, while 0.4 becomes 0, which `ReportSession`
    // turns down.
    const int duration = Math::RoundToInt(static_cast<float>(_stopwatch.ElapsedSeconds()));
    ReportSession(duration);
    Logger.Debug(fmt::format("Paused,\nTimeBeforePause: {}", duration));
}

void OrvGmReporting::ReportSession(int duration) {
    // Both early returns come before the tallies are cleared, so the ads of a session that was
    // turned down are carried into the next report.
    if (!OrvGm::IsInitialized()) {
        Logger.Error("OrvGm is NOT Initialized yet!");
        return;
    }
    if (duration <= 0) {
        Logger.Error("Duration can NOT be lower than 1!");
        return;
    }

    Form form;
    form.Add("playerId", OrvGm::PlayerId())
        .Add("duration", duration)
        .Add("rewardedWatched", _rewarded.Count)
        .Add("interstitialWatched", _interstitial.Count)
        .Add("bannerWatched", _banner.Count);
    // A revenue of 0 is left out of the form, whereas the counts are sent even when they are 0.
    const auto addRevenue = [&form](const char* name, const AdTally& tally) {
        if (tally.EstimatedRevenue > 0)
            form.Add(name, tally.EstimatedRevenue);
    };
    addRevenue("estRewardedRevenue", _rewarded);
    addRevenue("estBannerRevenue", _banner);
    addRevenue("estInterstitialRevenue", _interstitial);
    // Not from a routine: the game is going to the background, where none would run.
    Http::Post(OrvGm::OrvGmTrackerUrl() + "/updateSession", form);

    Logger.Debug(
        fmt::format("Session report Duration: {}, Banner Count: {}, Interstitial Count: {}, Rewarded Count: {}",
                    duration, _banner.Count, _interstitial.Count, _rewarded.Count));
    // Cleared as soon as the post is started, whether or not it arrives, so that no ad is reported
    // twice.
    _rewarded = _interstitial = _banner = AdTally();
}

void OrvGmReporting::UpdatePlayerAttribution() {
    CoroutineController::StartCoroutine(AttributionRoutine());
}

Routine OrvGmReporting::AttributionRoutine() {
    // None of these three checks schedules another run: when one of them ends the routine, the
    // report waits until `UpdatePlayerAttribution` is called again.
    if (!OrvGm::IsInitialized()) {
        Logger.Error(NotInitialized, "UpdatePlayerAdjustAttributionRoutine");
        co_return;
    }
    if (OrvPlayerData::ConversionData().empty()) {
        Logger.Error("Conversion Data is EMPTY!");
        co_return;
    }
    if (OrvPlayerData::IsAttributionUpdated()) {
        Logger.Error("Player Attribution data is ALREADY updated!");
        co_return;
    }

    const HttpCall call = Report("/updatePlayerAppsFlyerAttributes", "conversionData", OrvPlayerData::ConversionData());
    Logger.Debug("Sending UpdatePlayerAppsFlyerAttributes request");
    co_await call.Done();
    if (Json reply; OrvGmHelper::IsSuccess(call.Response(), reply)) {
        // This flag is what turns later calls away at the check above.
        OrvPlayerData::SetIsAttributionUpdated(true);
        TakeReferral(reply);
    } else {
        OrvGmHelper::LogFailure(Logger, "UpdatePlayerAppsFlyerAttribution FAILED!\n", call.Response());
        // The retry starts a new routine, so all the checks run again before anything is sent.
        CoroutineController::DoAfterGivenTime(OrvGm::RetrySeconds, [this] { UpdatePlayerAttribution(); });
    }
}

void OrvGmReporting::OnPushAttributesAvailable(const std::string& oneSignalId, const std::string& /*pushToken*/) {
    // One notice is enough: from here on, repeats are scheduled by `PushAttributesRoutine` itself.
    PushNotificationController::PushAttributesAvailable.Unsubscribe(this, &OrvGmReporting::OnPushAttributesAvailable);
    Logger.Debug("Token: ***, OneSignalId: " + oneSignalId, "OnPushAttributesAvailable");
    UpdatePushAttributes();
}

void OrvGmReporting::UpdatePushAttributes() {
    if (!IsPushTokenDue())
        return;
    Logger.Debug("Token: ***, OneSignalId: " + OrvPlayerData::OneSignalId(), "UpdatePushAttributes");
    // The wait for the backend belongs here because the routine does not check for it and needs
    // the player's id.
    OrvGm::DoAfterInitialized([this] { CoroutineController::StartCoroutine(PushAttributesRoutine()); });
}

Routine OrvGmReporting::PushAttributesRoutine() {
    if (!IsPushTokenDue())
        co_return;
    const HttpCall call = Report("/updatePlayerPushAttributes", "pushToken", OrvPlayerData::PushToken());
    Logger.Debug("Token: ***", "UpdatePushAttributesRoutine");
    co_await call.Done();
    if (Json reply; OrvGmHelper::IsSuccess(call.Response(), reply)) {
        Logger.Debug("Push Attributes is updated sucessfully");
        OrvPlayerData::SetPushTokenSent(true);
    } else {
        OrvGmHelper::LogFailure(Logger, "Push Attributes Update FAILED!\n", call.Response());
        CoroutineController::DoAfterGivenTime(OrvGm::RetrySeconds, [this] { UpdatePushAttributes(); });
    }
}

void OrvGmReporting::OnAdvertisingIdReceived(const std::string& /*id*/, bool /*trackingEnabled*/) {
    // The id from the event is not kept; `AdvertisingIdRoutine` reads it from `OrvPlayerData` when
    // it runs. Waiting for the game's initialization also puts off the question whether this is
    // the first session.
    GameBaseController::DoAfterInitialized([this] {
        if (OrvPlayerData::IsFirstSession()) {
            Logger.Debug("Is First Session! Update AdvertisingId");
            UpdatePlayerAdvertisingId(false);
        } else {
            Logger.Debug("NOT First Session! SKIP Update AdvertisingId");
        }
    });
}

void OrvGmReporting::OnAuthorizationStatusChanged(IDFAAuthorizationStatus status) {
    ZubGmIDFAController::AuthorizationStatusChanged.Unsubscribe(this, &OrvGmReporting::OnAuthorizationStatusChanged);
    // Passing true sends the id even if one went out earlier. Any other decision sends nothing,
    // and since the handler has unsubscribed, a later change is not noticed here.
    if (status == IDFAAuthorizationStatus::Authorized)
        UpdatePlayerAdvertisingId(true);
}

void OrvGmReporting::UpdatePlayerAdvertisingId(bool skipAdvertisingIdUpdated) {
    CoroutineController::StartCoroutine(AdvertisingIdRoutine(skipAdvertisingIdUpdated));
}

Routine OrvGmReporting::AdvertisingIdRoutine(bool skipAdvertisingIdUpdated) {
    const std::string id = OrvPlayerData::AdvertisingId();
    // Without a usable id the routine ends and schedules no retry; it takes a new event or call to
    // start it again.
    if (id.empty() || id == Device::ZeroAdvertisingId)
        co_return;
    // Carries the flag along, so that a forced update is still forced when it is repeated. It
    // serves both the wait for the backend and the retry after a failure.
    const auto again = [this, skipAdvertisingIdUpdated] { UpdatePlayerAdvertisingId(skipAdvertisingIdUpdated); };
    if (!OrvGm::IsInitialized()) {
        Logger.Error(NotInitialized, "ReportAdvertisingIdCoroutine");
        OrvGm::DoAfterInitialized(again);
        co_return;
    }
    if (!skipAdvertisingIdUpdated && OrvPlayerData::IsAdvertisingIdUpdated()) {
        Logger.Info("Advertising Id is ALREADY Sent!");
        co_return;
    }

    const HttpCall call = Report("/updatePlayerAdvertiserId", "advertiserId", id);
    Logger.Debug("Sending updatePlayerAdvertiserId request");
    co_await call.Done();
    // The HTTP status alone decides here; the return code in the reply is not read, as it is for
    // the other two reports.
    if (call.Response().IsOk()) {
        Logger.Debug("Player Advertising Id is updated successfully");
        OrvPlayerData::SetIsAdvertisingIdUpdated(true);
    } else {
        Logger.Error("Player Advertising Id could NOT be updated! Retrying...");
        CoroutineController::DoAfterGivenTime(OrvGm::RetrySeconds, again);
    }
}

} // namespace Orvanta
