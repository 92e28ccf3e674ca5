/*
 * Connects the game to the push service: it registers the device, passes on opened notifications,
 * and schedules or withdraws notifications by template. The constructor has to run first, as it
 * initialises the service. Registration then supplies the ids that scheduling needs to address
 * this device. The service's id for each scheduled notification is stored with the player's data
 * under its template key, so that a later schedule for that key can withdraw the earlier one, even
 * after a restart.
 */
#include "services/push/OrvPushNotification.h"

#include "backend/OrvGm.h"
#include "data/GameConfig.h"
#include "data/player/OrvPlayerData.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/PushService.h"

#include <fmt/format.h>

#include <array>

namespace Orvanta {

using namespace Engine;

namespace {

void HandleNotificationOpened(const PushService::Opened& notification) {
    Log::Message("HandleNotificationOpened:" + notification.Body);
    Log::Message("ActionID:" + notification.ActionId);
    // Listeners receive a reference to the data, so a notification without any, or with something
    // other than a JSON object, raises no event.
    if (notification.AdditionalData && notification.AdditionalData->IsObject())
        OrvPushNotification::NotificationOpened.Raise(*notification.AdditionalData, notification.ActionId);
}

std::string PlayerIdText() {
    return std::to_string(OrvGm::PlayerId());
}

} // namespace

OrvPushNotification::OrvPushNotification() {
    Service<PushService>().Initialize(Game::GameConfig::Instance().OneSignalSdkKey(), false, true,
                                      HandleNotificationOpened);
    Service<PushService>().SetLogLevels(PushService::LogLevel::Debug, PushService::LogLevel::Debug);
    Log.Debug("OneSignal is initialized");
    // The player's id comes from the backend, so linking it to the device waits until the backend
    // is initialised.
    OrvGm::DoAfterInitialized([] { Service<PushService>().SetExternalUserId(PlayerIdText()); });
}

bool OrvPushNotification::RegisteredToPushNotification() {
    return OrvPlayerData::PushRegistered();
}

// Registers with the service once, as remembered in the player's data, but fetches the ids on each
// call, so a changed push token is picked up.
void OrvPushNotification::RegisterForPushNotifications() {
    PushService& push = Service<PushService>();
    if (!OrvPlayerData::PushRegistered()) {
        Log.Debug("Register for push");
        push.Register();
        OrvPlayerData::SetPushRegistered(true);
    }
    if (Service<Device>().Platform() == DevicePlatform::Ios) {
        const PushService::Ids ids = push.CurrentIds();
        IdsAvailable(ids.UserId, ids.PushToken);
    } else {
        // Here the ids arrive through a callback that uses this object, which therefore has to
        // outlive the request.
        push.RequestIds([this](const std::string& id, const std::string& token) { IdsAvailable(id, token); });
    }
}

void OrvPushNotification::IdsAvailable(const std::string& id, const std::string& token) {
    // The token is the key to this device's notifications: it goes to the backend, never to a log.
    Log.Debug(fmt::format("Token: {}, OneSignalId: {}", token.empty() ? "" : "***", id), "IdsAvailable");
    // Half a pair is of no use: the ids stored earlier stay in place and no event is raised until
    // a later call brings both.
    if (id.empty() || token.empty()) {
        Log.Warning("Push info is INCOMPLETE! Do Not send to server");
        return;
    }
    OrvPlayerData::SetOneSignalId(id);
    OrvPlayerData::SetPushToken(token);
    Service<PushService>().SetExternalUserId(PlayerIdText());
    PushAttributesAvailable.Raise(id, token);
}

// Replaces the notification planned under the same template key. Without registration or a known
// template it returns before touching anything, so an earlier one stays scheduled.
void OrvPushNotification::SchedulePushNotification(const std::string& templateKey, TimeSpan delay,
                                                   const Json& extraParams) {
    Log.Debug("Schedule notification");
    const Game::GameConfig& config = Game::GameConfig::Instance();
    const std::string* templateId = config.PushNotificationTemplates.TryGetValue(templateKey);
    if (!RegisteredToPushNotification() || !templateId)
        return;
    Log.Debug("Template key: " + templateKey);
    const std::string sendAfter = UniversalFullDateTime(DateTime::UtcNow() + delay);
    Json notification = Json::Object({{"template_id", *templateId},
                                      {"include_player_ids", Json::Array({OrvPlayerData::OneSignalId()})},
                                      {"send_after", sendAfter},
                                      {"ios_badgeType", "Increase"},
                                      {"ios_badgeCount", 1},
                                      {"android_led_color", config.AndoridLedColor},
                                      {"android_accent_color", config.AndroidAccentColor()}});
    // Applied after the defaults, so an extra parameter with the same key wins: "ios_badgeCount" 3
    // takes the place of 1.
    for (const auto& [key, value] : extraParams.Members())
        notification.Set(key, value);
    Log.Debug("OneSignalID:" + OrvPlayerData::OneSignalId());
    Log.Debug(fmt::format("DelayTotalSeconds:{}", delay.TotalSeconds()));
    Log.Debug("send_After: " + sendAfter);
    Log.Debug("template_id: " + *templateId);
    // Withdrawn before the new one is posted. In the other order, the new id could already be
    // stored under this key and the new notification would be the one cancelled.
    WithdrawScheduled(templateKey);
    SendPushNotification(notification, templateKey);
}

void OrvPushNotification::SendPushNotification(const Json& notification, const std::string& templateKey) {
    if (!RegisteredToPushNotification())
        return;
    // The key is captured by value because the answer may come after the caller's string is gone.
    Service<PushService>().Post(notification, [this, templateKey](bool succeeded, const Json& response) {
        if (!succeeded) {
            Log.Debug("Push CAN NOT be scheduled : " + response.ToText());
            return;
        }
        Log.Debug("Push is scheduled");
        const std::string id = response["id"].AsString().value_or("");
        // Without a key or an id there is nothing to store, and such a notification cannot be
        // withdrawn later.
        if (templateKey.empty() || id.empty())
            return;
        // Read anew when the answer arrives, so that entries changed since the post are kept.
        Json scheduled = ScheduledIds();
        scheduled.Set(templateKey, id);
        OrvPlayerData::SetScheduledPushIds(scheduled.ToText());
    });
}

void OrvPushNotification::WithdrawScheduled(const std::string& templateKey) {
    Json scheduled = ScheduledIds();
    const std::string id = scheduled[templateKey].AsString().value_or("");
    if (id.empty())
        return;
    // The entry is dropped before the service answers, so a cancellation that fails is logged and
    // not tried again.
    scheduled.Erase(templateKey);
    OrvPlayerData::SetScheduledPushIds(scheduled.ToText());
    Service<PushService>().Cancel(id, [this, id](bool succeeded, const Json& response) {
        // One already sent or gone can no longer come early.
        Log.Debug(succeeded ? "Push withdrawn: " + id : "Push not withdrawn: " + response.ToText());
    });
}

// Stored text that cannot be parsed, or that holds something other than an object, such as "[1]",
// counts as no scheduled notifications.
Json OrvPushNotification::ScheduledIds() {
    Json scheduled = Json::Parse(OrvPlayerData::ScheduledPushIds()).value_or(Json::Object());
    return scheduled.IsObject() ? scheduled : Json::Object();
}

// Registration is a separate flag and stays as it is, as do notifications already scheduled.
void OrvPushNotification::SetSubscription(bool isSubscribed) {
    Log.Debug("Set subscription: " + std::string(isSubscribed ? "True" : "False"));
    OrvPlayerData::SetPushSubscribed(isSubscribed);
    Service<PushService>().SetSubscription(isSubscribed);
}

// Writes the time as, for example, "Thursday, 04 January 2024 15:04:05". The names come from fixed
// English tables, so the device's language does not change the text sent to the service.
std::string OrvPushNotification::UniversalFullDateTime(DateTime utc) {
    static constexpr std::array<const char*, 7> Weekdays = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                            "Friday", "Saturday", "Sunday"};
    static constexpr std::array<const char*, 12> Months = {"January",   "February", "March",    "April",
                                                           "May",       "June",     "July",     "August",
                                                           "September", "October",  "November", "December"};
    // The first of January of the year 1 was a Monday.
    const auto weekday = static_cast<std::size_t>(utc.Ticks / TimeSpan::TicksPerDay % 7);
    const DateTime::Parts parts = utc.Split();
    // Months count from 1 and the table from 0, hence the subtraction.
    return fmt::format("{}, {:02} {} {:04} {:02}:{:02}:{:02}", Weekdays[weekday], parts.Day,
                       Months[static_cast<std::size_t>(parts.Month - 1)], parts.Year, parts.Hour, parts.Minute,
                       parts.Second);
}

} // namespace Orvanta
