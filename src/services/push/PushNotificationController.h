#pragma once

#include "data/player/OrvPlayerData.h"
#include "engine/core/TimeSpan.h"

#include <string>

namespace Orvanta {

/// Registers the device with the push service and schedules reminders.
// TODO: all but what OrvGmReporting reads and the scheduling's entry point
class PushNotificationController {
public:
    /// The push service's id for the player and the push token, once both are stored.
    static inline Engine::StaticEvent<const std::string&, const std::string&> PushAttributesAvailable;

    static bool IsPushAttributesAvailable() {
        return !OrvPlayerData::OneSignalId().empty() && !OrvPlayerData::PushToken().empty();
    }

    /// Schedules the push of the configuration's template `templateKey` to arrive after `delay`.
    // TODO: the push service; until it is there nothing is scheduled
    static void SendNotification(const std::string& templateKey, Engine::TimeSpan delay);
};

} // namespace Orvanta
