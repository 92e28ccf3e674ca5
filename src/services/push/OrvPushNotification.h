#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Json.h"
#include "framework/OrvLog.h"

#include <string>

namespace Orvanta {

/// The game's side of the push service: registration, the device's ids, the subscription, opened notifications, and
/// reminders scheduled from the configuration's templates.
class OrvPushNotification {
public:
    /// The push service's id for the player and the push token, both stored now.
    Engine::Event<const std::string&, const std::string&> PushAttributesAvailable;

    /// The player opened a notification that carries data: that data (an object), and the action's id.
    static inline Engine::StaticEvent<const Engine::Json&, const std::string&> NotificationOpened;

    /// Starts the push service, which asks for no permission by itself.
    OrvPushNotification();

    static bool RegisteredToPushNotification();

    /// Registers the device once, and fetches the ids every time.
    void RegisterForPushNotifications();

    /// Stores and announces the ids, unless one of them is missing.
    void IdsAvailable(const std::string& id, const std::string& token);

    /// Schedules the template `templateKey` to arrive after `delay`; `extraParams` (an object) is added to the
    /// notification. It takes the place of the template's notification scheduled before, which would come too early.
    /// Nothing happens before registration or for a key the configuration does not know.
    void SchedulePushNotification(const std::string& templateKey, Engine::TimeSpan delay,
                                  const Engine::Json& extraParams = Engine::Json::Object());

    /// `templateKey`, when given, is kept with the id of the notification scheduled, for the next one to replace it.
    void SendPushNotification(const Engine::Json& notification, const std::string& templateKey = "");

    void SetSubscription(bool isSubscribed);

    /// "Friday, 18 December 2026 04:51:56", the form in which the service reads a moment in UTC.
    static std::string UniversalFullDateTime(Engine::DateTime utc);

    const OrvLog Log{"OrvPushNotification", DebugLevels::Debug};

private:
    void WithdrawScheduled(const std::string& templateKey);

    /// Template key to the service's id of its notification in force; empty when the stat is unreadable.
    static Engine::Json ScheduledIds();
};

} // namespace Orvanta
