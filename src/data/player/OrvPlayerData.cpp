/*
 * Prepares the player's data for a session and answers questions about it. Load fills the
 * in-memory Session, asks the device for the advertising id, settles whether this is the first
 * session and then raises OrvPlayerDataLoaded. The advertising id comes back through a callback,
 * which updates both the session and the player's data.
 */
#include "data/player/OrvPlayerData.h"

#include "engine/core/Global.h"
#include "engine/core/Text.h"
#include "engine/device/Device.h"
#include "framework/DeviceUtility.h"
#include "framework/OrvLog.h"
#include "match/GameBaseController.h"

#include <fmt/core.h>

namespace Orvanta {

using namespace Engine;

namespace {

const OrvLog Logger{"OrvPlayerData", DebugLevels::Debug};

struct Session {
    std::string DeviceId;
    bool IsAdvertisingIdReceived = false;
    bool IsTrackingEnabled = false;
    bool IsFirst = false;
    OrvPlayerData::ReferralInfo Referral;
};

void OnAdvertisingIdReceived(const std::string& id, bool trackingEnabled, const std::string& /*error*/) {
    // Only the length of the id reaches the log.
    const std::string maskedId(id.size(), '*');
    Logger.Debug(
        fmt::format("Advertising Id Received. Id: {}, TrackingEnabled: {}", maskedId, Text::FromBool(trackingEnabled)));
    // Set for any answer, even the all-zero id; that one clears the stored id, leaves tracking as
    // it was and raises no event.
    Global<Session>().IsAdvertisingIdReceived = true;
    if (id == Device::ZeroAdvertisingId) {
        OrvPlayerData::SetAdvertisingId("");
        return;
    }
    OrvPlayerData::SetAdvertisingId(id);
    // Set before the event, so that handlers asking IsTrackingEnabled get the new state.
    Global<Session>().IsTrackingEnabled = trackingEnabled;
    OrvPlayerData::AdvertisingIdReceived.Raise(id, trackingEnabled);
}

} // namespace

void OrvPlayerData::Load() {
    Global<Session>().DeviceId = DeviceUtility::GetDeviceUniqueId();
    GetAdvertisingId();
    // Taken at load, so that plays of this session can be told from earlier ones.
    _playCountAtSessionStart = TotalPlayCount();
    // The switch forces a first session even for a returning player, which also resets the launch
    // time and so UserAge.
    SetIsFirstSession(PlayerStats::Get<bool>("FirstSession") || GameBaseController::Switches().SimulateFirstSession);
    if (IsFirstSession()) {
        PlayerStats::Set("FirstSession", false);
        SetInitialLaunchTime(DateTime::UtcNow());
        SetAdjustIdUpdated(false);
    }
    // Raised last, so that subscribers find the session's fields and the first-launch data in
    // place.
    OrvPlayerDataLoaded.Raise();
}

void OrvPlayerData::GetAdvertisingId() {
    Service<Device>().RequestAdvertisingId(OnAdvertisingIdReceived);
}

bool OrvPlayerData::IsAdvertisingIdReceived() {
    return Global<Session>().IsAdvertisingIdReceived;
}

bool OrvPlayerData::IsTrackingEnabled() {
    return Global<Session>().IsTrackingEnabled;
}

const std::string& OrvPlayerData::DeviceId() {
    return Global<Session>().DeviceId;
}

bool OrvPlayerData::IsFirstSession() {
    return Global<Session>().IsFirst;
}

void OrvPlayerData::SetIsFirstSession(bool value) {
    Global<Session>().IsFirst = value;
}

OrvPlayerData::ReferralInfo& OrvPlayerData::Referral() {
    return Global<Session>().Referral;
}

std::string OrvPlayerData::GetNonEmptyRefSource() {
    return Referral().RefSource.empty() ? "Organic" : Referral().RefSource;
}

// Days since the first launch, not the person's age.
int OrvPlayerData::UserAge() {
    return (DateTime::UtcNow() - InitialLaunchTime()).Days();
}

// Without VIP the receipt and date arguments are ignored and the stored ones deleted. The flag
// changes last, when the details already agree with it.
void OrvPlayerData::SetVipState(bool isVip, const std::string& receipt, std::int64_t expireDate) {
    if (isVip) {
        SetSubscriptionEndDate(DateTime{expireDate});
        SetReceipt(receipt);
    } else {
        Preferences::DeleteKey("SubsEndDate");
        Preferences::DeleteKey("Receipt");
    }
    SetIsVip(isVip);
}

} // namespace Orvanta
