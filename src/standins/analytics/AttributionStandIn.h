#pragma once

#include "engine/device/Attribution.h"
#include "standins/StandIn.h"

namespace StandIns {

/// An attribution service that journals its events and sends nothing. A moment after it has been started it delivers
/// conversion data, which says that this is the first launch only the first time on a profile. The outcome chooses
/// what arrives: "organic" (the default), "campaign" for an install through a campaign link, "fail" for an error of
/// the service and "malformed" for data that is not JSON. With "organic" and "campaign", the detail "data", a JSON
/// object, sets members of the conversion data over the stand-in's own.
class AttributionStandIn final : public Engine::Attribution, public StandIn {
public:
    static constexpr float ConversionSeconds = 0.5f;

    explicit AttributionStandIn(Environment& environment);

    void Init(const std::string& devKey, const std::string& appId, Listener listener) override;
    void Start() override;
    std::string DeviceId() const override { return _deviceId; }
    void SendEvent(const std::string& name, const Engine::Json& values) override;

protected:
    std::string TakeDetails(const std::string& outcome, const Details& details) override;

private:
    void DeliverConversionData();

    Listener _listener;
    std::string _deviceId;
    bool _started = false;
    Engine::Json _data = Engine::Json::Object(); ///< Set over the conversion data.
};

} // namespace StandIns
