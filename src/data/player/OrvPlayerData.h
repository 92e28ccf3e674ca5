#pragma once

#include "backend/RewardDTO.h"
#include "data/config/RemoteVariable.h"
#include "data/stats/PlayerStats.h"
#include "data/stats/TempStats.h"
#include "leagues/PlayerProfile.h"

#include <optional>
#include <string>

namespace Orvanta {

/// The part of the player's state that the framework's own services need. A text that is not known is empty.
class OrvPlayerData : public Engine::Object {
public:
    /// Where this installation came from. Never stored.
    struct ReferralInfo {
        std::string RefSource;
        std::string RefCampaign;
        std::string RefAdGroup;
        std::string RefCreative;
        std::string CrossPromotionId;
        std::string CrossPromotionSource;
    };

    /// A usable id has arrived; whether tracking is allowed.
    static inline Engine::StaticEvent<const std::string&, bool> AdvertisingIdReceived;
    static inline Engine::StaticEvent<> OrvPlayerDataLoaded;

    /// Runs once, when the stats have been loaded.
    virtual void Load();

    /// What the leaderboards show of the player.
    virtual std::optional<Orvanta::PlayerProfile> PlayerProfile() const { return std::nullopt; }

    /// Asks the platform for the advertising id; the answer comes later.
    void GetAdvertisingId();

    /// The platform has answered, if only with the id of somebody who refuses tracking.
    static bool IsAdvertisingIdReceived();
    static bool IsTrackingEnabled();

    /// Empty before `Load`.
    static const std::string& DeviceId();

    /// True for the whole of the first run.
    static bool IsFirstSession();
    static void SetIsFirstSession(bool value);

    static ReferralInfo& Referral();

    /// The referral source, or "Organic".
    static std::string GetNonEmptyRefSource();

    /// Whole days since the first start.
    static int UserAge();

    /// Matches played in this run.
    int SessionPlayCount() const { return TotalPlayCount() - _playCountAtSessionStart; }

    /// Neither removed by a purchase nor suspended by a subscription.
    static bool IsAdsActive() { return PlayerStats::Get<bool>("Ads") && !IsVip(); }
    static void SetIsAdsActive(bool value) { PlayerStats::Set("Ads", value); }

    /// Records a subscription that ends at `expireDate`, in ticks, or forgets the stored one.
    void SetVipState(bool isVip, const std::string& receipt, std::int64_t expireDate);

    /// Attribution-service device id reported at the backend handshake.
    static std::string AdjustId() { return PlayerStats::Get<std::string>("AdjustId"); }

    /// Cleared on the first session.
    static void SetAdjustIdUpdated(bool value) { PlayerStats::Set("AdjustIdUpdated", value); }

    /// Subscription active.
    static bool IsVip() { return PlayerStats::Get<bool>("IsVip"); }
    static void SetIsVip(bool value) { PlayerStats::Set("IsVip", value); }

    /// UTC time of the last pause or quit.
    static void SetLastActiveAt(Engine::DateTime value) { PlayerStats::Set("LastActiveAt", value); }

    /// UTC time of the first start.
    static Engine::DateTime InitialLaunchTime() { return PlayerStats::Get<Engine::DateTime>("InitialLaunchTime"); }
    static void SetInitialLaunchTime(Engine::DateTime value) { PlayerStats::Set("InitialLaunchTime", value); }

    /// Matches played over all time.
    int TotalPlayCount() const { return PlayerStats::Get<int>("TotalPlayCount"); }
    void SetTotalPlayCount(int value) { PlayerStats::Set("TotalPlayCount", value); }

    /// Interstitial ads shown over all time.
    int TotalInterstitialCount() const { return PlayerStats::Get<int>("TotalInterstitialCount"); }
    void SetTotalInterstitialCount(int value) { PlayerStats::Set("TotalInterstitialCount", value); }

    /// End of the subscription.
    void SetSubscriptionEndDate(Engine::DateTime value) { PlayerStats::Set("SubsEndDate", value); }

    /// Store receipt of the subscription.
    void SetReceipt(const std::string& value) { PlayerStats::Set("Receipt", value); }

    /// The backend's game-start progress step was sent.
    static bool GameStartTracked() { return PlayerStats::Get<bool>("GameStart"); }
    static void SetGameStartTracked(bool value) { PlayerStats::Set("GameStart", value); }

    /// Registered with the push service.
    static bool PushRegistered() { return PlayerStats::Get<bool>("PushRegistered"); }
    static void SetPushRegistered(bool value) { PlayerStats::Set("PushRegistered", value); }

    /// Push subscription state.
    static void SetPushSubscribed(bool value) { PlayerStats::Set("PushSubscribed", value); }

    /// Push permission was asked.
    static bool PushAsked() { return PlayerStats::Get<bool>("PushAsked"); }
    static void SetPushAsked(bool value) { PlayerStats::Set("PushAsked", value); }

    /// Push token.
    static std::string PushToken() { return PlayerStats::Get<std::string>("PushToken"); }
    static void SetPushToken(const std::string& value) { PlayerStats::Set("PushToken", value); }

    /// Push-service user id.
    static std::string OneSignalId() { return PlayerStats::Get<std::string>("OneSignalId"); }
    static void SetOneSignalId(const std::string& value) { PlayerStats::Set("OneSignalId", value); }

    /// Push attributes reported to the backend.
    static bool PushTokenSent() { return PlayerStats::Get<bool>("PushTokenSent"); }
    static void SetPushTokenSent(bool value) { PlayerStats::Set("PushTokenSent", value); }

    /// The service's id of the notification in force for each template, as a JSON object.
    static std::string ScheduledPushIds() { return PlayerStats::Get<std::string>("ScheduledPushIds"); }
    static void SetScheduledPushIds(const std::string& value) { PlayerStats::Set("ScheduledPushIds", value); }

    /// Server-granted rewards not yet claimed.
    static ObservableList<RewardDTO>& UnclaimedRewards() { return PlayerStats::GetList<RewardDTO>("UnclaimedRewards"); }

    /// The runs of paid ids kept.
    static constexpr size_t RememberedClaims = 1000;

    /// The server-granted rewards paid, those merged into another included, as runs of ids ("1:42", "1:40..99"), so
    /// that one delivered again is not paid again; `PaidRewards` reads and writes them.
    static ObservableList<std::string>& ClaimedRewards() {
        return PlayerStats::GetList<std::string>("ReceivedRewards");
    }

    /// Grants merged into the unclaimed rewards since none was left: until then they wait with them.
    static int MergedRewardCount() { return PlayerStats::Get<int>("MergedRewardCount"); }
    static void SetMergedRewardCount(int value) { PlayerStats::Set("MergedRewardCount", value); }

    /// Ids of the leagues the player is in.
    static ObservableList<int>& LeagueIds() { return PlayerStats::GetList<int>("LeagueIds"); }

    /// The rate-us prompt was shown.
    static bool RateUsShown() { return PlayerStats::Get<bool>("RateUsShown"); }
    static void SetRateUsShown(bool value) { PlayerStats::Set("RateUsShown", value); }

    /// Attribution data reported to the backend.
    static bool IsAttributionUpdated() { return PlayerStats::Get<bool>("IsAttributionUpdated"); }
    static void SetIsAttributionUpdated(bool value) { PlayerStats::Set("IsAttributionUpdated", value); }

    /// Advertising id reported to the backend.
    static bool IsAdvertisingIdUpdated() { return PlayerStats::Get<bool>("IsAdvertisingIdUpdated"); }
    static void SetIsAdvertisingIdUpdated(bool value) { PlayerStats::Set("IsAdvertisingIdUpdated", value); }

    /// Attribution conversion data (JSON text).
    static std::string ConversionData() { return PlayerStats::Get<std::string>("ConversionData"); }
    static void SetConversionData(const std::string& value) { PlayerStats::Set("ConversionData", value); }

    /// The device's advertising id.
    static std::string AdvertisingId() { return PlayerStats::Get<std::string>("AdvertisingId"); }
    static void SetAdvertisingId(const std::string& value) { PlayerStats::Set("AdvertisingId", value); }

    /// A/B test id from the backend.
    static int AbTestId() { return TempStats::Get<int>("AbTestId"); }
    static void SetAbTestId(int value) { TempStats::Set("AbTestId", value); }

    /// A/B test group from the backend.
    static int AbTestGroup() { return TempStats::Get<int>("AbTestGroup"); }
    static void SetAbTestGroup(int value) { TempStats::Set("AbTestGroup", value); }

    RemoteBool IsDeeplinkModeEnabled{"isDeeplinkModeEnabled", true};

protected:
    OrvPlayerData() = default;

private:
    int _playCountAtSessionStart = 0;
};

} // namespace Orvanta
