/*
 * Answers for the network from a switch and a latency, both of which can change while the game
 * runs.
 */
#include "standins/device/NetworkStandIn.h"

namespace StandIns {

using namespace Engine;

NetworkReachability NetworkStandIn::Reachability() const {
    return _connected ? NetworkReachability::ViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

void NetworkStandIn::Ping(const std::string& /*host*/, std::function<void(int)> onDone) {
    constexpr float MillisecondsPerSecond = 1000;
    // The latency is fixed when the ping starts, 20 milliseconds giving a wait of 0.02 seconds,
    // but the connection is looked up at the end, so one lost during the wait fails the ping.
    AnswerLater(static_cast<float>(_latencyMilliseconds) / MillisecondsPerSecond,
                [this, onDone = std::move(onDone), roundTrip = _latencyMilliseconds] {
                    onDone(_connected ? roundTrip : PingFailed);
                });
}

} // namespace StandIns
