#pragma once

#include "engine/core/Event.h"

namespace Orvanta {

enum class IDFAAuthorizationStatus { NotNecessary = -1, NotDetermined, Restricted, Denied, Authorized };

/// Asks for the player's consent to tracking, on platforms that want it.
// TODO: all but what OrvGmReporting reads
class ZubGmIDFAController {
public:
    static inline Engine::StaticEvent<Orvanta::IDFAAuthorizationStatus> AuthorizationStatusChanged;

    // TODO: the platform's status, which OrvGmReporting asks for before the stats are loaded
    static Orvanta::IDFAAuthorizationStatus IDFAAuthorizationStatus() {
        return Orvanta::IDFAAuthorizationStatus::NotNecessary;
    }
};

} // namespace Orvanta
