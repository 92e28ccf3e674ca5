/*
 * Answers the framework's questions about the running app from its build information and the
 * device, keeping no state of its own.
 */
#include "data/config/OrvGameConfig.h"

#include "engine/core/Text.h"
#include "engine/device/AppInfo.h"
#include "engine/device/Device.h"
#include "match/GameBaseController.h"

namespace Orvanta {

using namespace Engine;

std::string OrvGameConfig::AppName() {
    return AppInfo::Current().ProductName;
}

std::string OrvGameConfig::OrvReportingServerUrl() {
    return AppInfo::Current().BackendUrl;
}

float OrvGameConfig::ClientVersion() {
    return Text::ParseFloat(AppInfo::Current().Version).value_or(0.0f);
}

int OrvGameConfig::PlatformId() {
    switch (Service<Device>().Platform()) {
    case DevicePlatform::Ios: return PlatformIdIos;
    case DevicePlatform::Android: return PlatformIdAndroid;
    // On anything but the two phone systems the number comes from a switch, so that a desktop run
    // can pose as either phone.
    default: return GameBaseController::Switches().SimulatePlatform;
    }
}

int OrvGameConfig::Environment() {
    return AppInfo::Current().IsDebugBuild ? 1 : 3;
}

} // namespace Orvanta
