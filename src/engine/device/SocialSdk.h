#pragma once

#include "engine/core/Json.h"
#include "engine/device/Service.h"

#include <functional>
#include <optional>
#include <string>

namespace Engine {

/// The social network's app-event service. It answers on the main thread. Without an installed service it never
/// initialises, so its initialised callback never comes.
class SocialSdk {
public:
    virtual ~SocialSdk() = default;

    virtual bool IsInitialized() const { return false; }

    /// Starts the service. `done` follows once it is ready or has failed (see `IsInitialized`); `gameShown` is called
    /// with false while the service's own screens cover the game, and with true when they are gone.
    virtual void Init(std::function<void()> /*done*/, std::function<void(bool)> /*gameShown*/) {}

    virtual void ActivateApp() {}

    /// Whether the service may use what it learns for advertising.
    virtual void SetAdvertiserTrackingEnabled(bool /*enabled*/) {}

    /// One named event; `parameters` is a JSON object whose members keep their order.
    virtual void LogAppEvent(const std::string& /*name*/, std::optional<float> /*valueToSum*/,
                             const Json& /*parameters*/) {}

    /// A purchase of `amount` in the ISO currency `currency`.
    virtual void LogPurchase(float /*amount*/, const std::string& /*currency*/, const Json& /*parameters*/) {}
};

} // namespace Engine
