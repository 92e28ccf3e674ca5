/*
 * Gives the rest of the program what the handshake stored in the Session: actions that wait for
 * it, the player's id and the server's clock.
 */
#include "backend/OrvGm.h"

#include "data/config/OrvGameConfig.h"
#include "engine/core/Global.h"
#include "engine/core/Time.h"

namespace Orvanta {

using namespace Engine;

void OrvGm::DoAfterInitialized(std::function<void()> action) {
    DoAfterInitialized([action = std::move(action)](const Json&, const OrvGmGameSettings&) { action(); });
}

void OrvGm::DoAfterInitialized(HandshakeAction action) {
    if (IsInitialized())
        action(Global<Session>().Parameters, Global<Session>().GameSettings);
    else
        Initialized.SubscribeOnce(nullptr, std::move(action));
}

std::int64_t OrvGm::PlayerId() {
    return Global<Session>().PlayerId;
}

DateTime OrvGm::ServerTimeNow() {
    return DateTime::UtcNow() - Global<Session>().ServerClientTimeDiff;
}

std::string OrvGm::OrvGmTrackerUrl() {
    return OrvGameConfig::OrvReportingServerUrl() + "/tracker";
}

Wait OrvGm::WaitUntilWithTimeout(float timeout, std::function<bool()> predicate) {
    // The countdown lives in the closure and drops by the frame time at each check: 5 s at 0.5 s a
    // frame ends at the tenth. The waiter is not told whether time or predicate ended it.
    auto isOver = [remaining = timeout, predicate = std::move(predicate)]() mutable {
        remaining -= Time::DeltaTime();
        return remaining <= 0 || predicate();
    };
    return Until(isOver);
}

} // namespace Orvanta
