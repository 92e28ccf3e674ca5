#pragma once

#include "engine/core/Event.h"

#include <functional>

namespace Orvanta {

/// The backend client's module that loads the stats. They always come from the device.
class OrvGmPlayerStats {
public:
    static inline Engine::StaticEvent<> Updated; ///< The stats have been loaded.

    /// Loads at once, and so runs the waiting actions.
    OrvGmPlayerStats();

    static bool IsInitialized();

    /// Runs the action once the stats are loaded: now, if they are.
    static void DoAfterInitialized(std::function<void()> action);

private:
    static void InitializeInOfflineMode();
};

} // namespace Orvanta
