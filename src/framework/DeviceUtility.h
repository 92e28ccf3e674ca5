#pragma once

#include "engine/device/Device.h"

#include <string>

namespace Orvanta::DeviceUtility {

inline std::string GetDeviceOs() {
    return Engine::Service<Engine::Device>().OperatingSystem();
}

inline std::string GetDeviceModel() {
    return Engine::Service<Engine::Device>().Model();
}

inline std::string GetDeviceUniqueId() {
    return Engine::Service<Engine::Device>().UniqueId();
}

} // namespace Orvanta::DeviceUtility
