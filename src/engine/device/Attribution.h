#pragma once

#include "engine/core/Json.h"
#include "engine/device/Service.h"

#include <functional>
#include <string>

namespace Engine {

/// The install-attribution service: where this installation came from, and the in-app events that it is credited
/// with. It answers on the main thread. Without an installed service no conversion data ever arrives.
class Attribution {
public:
    /// What the service calls back with; each takes the service's text, JSON for the data and a message for errors.
    struct Listener {
        std::function<void(const std::string&)> ConversionDataSuccess;
        std::function<void(const std::string&)> ConversionDataFail;
        std::function<void(const std::string&)> AppOpenAttribution;
        std::function<void(const std::string&)> AppOpenAttributionFailure;
    };

    virtual ~Attribution() = default;

    virtual void SetDebug(bool /*on*/) {}

    /// Lets the service count ad revenue reported by the named mediation.
    virtual void StartAdRevenue(const std::string& /*mediation*/) {}

    virtual void Init(const std::string& /*devKey*/, const std::string& /*appId*/, Listener /*listener*/) {}

    /// Begins tracking; the conversion data follows.
    virtual void Start() {}

    /// The service's own id of this device; empty before `Init`.
    virtual std::string DeviceId() const { return {}; }

    /// One in-app event. `values` is null or a JSON object of texts, whose members keep their order.
    virtual void SendEvent(const std::string& /*name*/, const Json& /*values*/) {}
};

} // namespace Engine
