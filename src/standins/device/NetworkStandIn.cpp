#include "standins/device/NetworkStandIn.h"

namespace StandIns {

using namespace Engine;

NetworkReachability NetworkStandIn::Reachability() const {
    return _connected ? NetworkReachability::ViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

void NetworkStandIn::Ping(const std::string& /*host*/, std::function<void(int)> onDone) {
    constexpr int roundTripMilliseconds = 20;
    AnswerLater(roundTripMilliseconds / 1000.0f,
                [this, onDone = std::move(onDone)] { onDone(_connected ? roundTripMilliseconds : PingFailed); });
}

} // namespace StandIns
