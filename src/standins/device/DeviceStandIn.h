#pragma once

#include "engine/device/Device.h"
#include "standins/StandIn.h"

namespace StandIns {

/// A phone of the chosen platform, in the desktop's language, with made-up ids that stay with the profile.
class DeviceStandIn final : public Engine::Device, public StandIn {
public:
    DeviceStandIn(Environment& environment, Engine::DevicePlatform platform);

    Engine::DevicePlatform Platform() const override { return _platform; }
    std::string Model() const override { return "Desktop stand-in"; }
    std::string OperatingSystem() const override;
    std::string UniqueId() const override { return _uniqueId; }
    std::string Locale() const override { return _locale; }
    void RequestAdvertisingId(AdvertisingIdCallback onAnswer) override;

private:
    Engine::DevicePlatform _platform;
    std::string _locale;
    std::string _uniqueId;
    std::string _advertisingId;
};

} // namespace StandIns
