/*
 * Journals what the game tells a social service, and answers `Init` alone, a moment later, by the
 * outcome scripted by then.
 */
#include "standins/analytics/SocialStandIn.h"

namespace StandIns {

using namespace Engine;

void SocialStandIn::Init(std::function<void()> done, std::function<void(bool)> /*gameShown*/) {
    Record("init", "");
    AnswerLater(InitSeconds, [this, done = std::move(done)] {
        _initialized = Outcome() != "fail";
        Record(_initialized ? "initialized" : "failed", "");
        // Called after a failure too, so the caller learns the result from `IsInitialized`.
        if (done)
            done();
    });
}

void SocialStandIn::SetAdvertiserTrackingEnabled(bool enabled) {
    Record("tracking", "", Json::Object({{"enabled", enabled}}));
}

void SocialStandIn::LogAppEvent(const std::string& name, std::optional<float> valueToSum, const Json& parameters) {
    // Without a value the extra is no object and the line gets no "value" member; a value of 0 is
    // still written.
    Record("event", name, parameters, valueToSum ? Json::Object({{"value", *valueToSum}}) : Json());
}

void SocialStandIn::LogPurchase(float amount, const std::string& currency, const Json& parameters) {
    Record("purchase", currency, parameters, Json::Object({{"value", amount}}));
}

} // namespace StandIns
