#pragma once

#include "engine/device/SocialSdk.h"
#include "standins/StandIn.h"

namespace StandIns {

/// A social service that journals its app events and sends nothing. It is ready a moment after it was started;
/// the outcome "fail" makes it never ready.
class SocialStandIn final : public Engine::SocialSdk, public StandIn {
public:
    static constexpr float InitSeconds = 0.1f;

    explicit SocialStandIn(Environment& environment) : StandIn(environment, "social", {"ready", "fail"}) {}

    bool IsInitialized() const override { return _initialized; }
    void Init(std::function<void()> done, std::function<void(bool)> gameShown) override;
    void ActivateApp() override { Record("activate", ""); }
    void SetAdvertiserTrackingEnabled(bool enabled) override;
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum, const Engine::Json& parameters) override;
    void LogPurchase(float amount, const std::string& currency, const Engine::Json& parameters) override;

private:
    bool _initialized = false;
};

} // namespace StandIns
