#include "services/push/PushNotificationController.h"

#include "framework/OrvLog.h"

namespace Orvanta {

namespace {

const OrvLog Log{"PushNotificationController", DebugLevels::Info};

} // namespace

void PushNotificationController::SendNotification(const std::string& templateKey, Engine::TimeSpan /*delay*/) {
    Log.Error("PushNotificationController is NOT initialized! " + templateKey + " is not scheduled.");
}

} // namespace Orvanta
