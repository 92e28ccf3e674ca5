/*
 * Turns the "soft" value of an opened push notification into a coin reward, by listening to
 * OrvPushNotification's event and checking the value before it is granted.
 */
#include "services/push/GamePushNotificationController.h"

#include "backend/rewards/OrvRewardsController.h"
#include "data/rewards/LeagueReward.h"
#include "services/push/OrvPushNotification.h"

#include <charconv>

namespace Game {

using namespace Engine;

namespace {

/// The push source of a server-granted reward.
constexpr int PushNotificationSource = 0;

} // namespace

void GamePushNotificationController::Initialize() {
    // Removed first, so that calling Initialize again does not leave two handlers, which would
    // give the coins twice.
    Orvanta::OrvPushNotification::NotificationOpened.Unsubscribe(&OnPushNotificationOpened);
    Orvanta::OrvPushNotification::NotificationOpened.Subscribe(&OnPushNotificationOpened);
}

std::optional<int> GamePushNotificationController::SoftCoins(const Json& additionalData) {
    const Json soft = additionalData["soft"];
    std::optional<int> coins;
    if (soft.IsInteger()) {
        coins = soft.AsInt();
    } else if (const std::optional<std::string> text = soft.AsString()) {
        int parsed = 0;
        const char* end = text->data() + text->size();
        const auto [stop, error] = std::from_chars(text->data(), end, parsed);
        // The number must fill the whole text: "25" gives 25, while "25 " and "2.5" stop early and
        // "99999999999" overflows, so they give nothing.
        if (!text->empty() && error == std::errc() && stop == end)
            coins = parsed;
    }
    // Zero and negative amounts end here, whichever form they came in.
    if (coins && *coins > 0)
        return coins;
    return std::nullopt;
}

void GamePushNotificationController::OnPushNotificationOpened(const Json& additionalData,
                                                              const std::string& /*actionId*/) {
    // A notification without "soft" is an ordinary one and passes silently; one with an unusable
    // value is logged below.
    if (!additionalData.Has("soft"))
        return;
    if (const std::optional<int> coins = SoftCoins(additionalData))
        Orvanta::OrvRewardsController::QuickReward(PushNotificationSource,
                                                   std::make_shared<NotificationReward>(*coins));
    else
        Orvanta::OrvLog("GamePushNotificationController", Orvanta::DebugLevels::Warning)
            .Warning("A notification's coins are not a positive whole number: " + additionalData["soft"].ToText());
}

} // namespace Game
