#pragma once

#include "data/player/OrvPlayerData.h"

namespace Orvanta {

/// Registers the device with the push service and schedules reminders.
// TODO: all but what OrvGmReporting reads
class PushNotificationController {
public:
    /// The push service's id for the player and the push token, once both are stored.
    static inline Engine::StaticEvent<const std::string&, const std::string&> PushAttributesAvailable;

    static bool IsPushAttributesAvailable() {
        return !OrvPlayerData::OneSignalId().empty() && !OrvPlayerData::PushToken().empty();
    }
};

} // namespace Orvanta
