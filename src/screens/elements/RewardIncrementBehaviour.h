#pragma once

#include "engine/scene/Component.h"
#include "ui/elements/OrvNumber.h"

#include <optional>

namespace Game {

/// The amount of a reward, which counts up when it is multiplied.
class RewardIncrementBehaviour : public Engine::Component {
public:
    Engine::Ref<Engine::Label> IncrementedRewardText;

    /// Only writes the text.
    void SetEarnedCoin(float amount);
    void UpdateCurrency(float from, float to);

    /// Null until the component has been created or given an amount.
    Orvanta::OrvNumber* GetOrvNumber() { return _currencyOrvNumber ? &*_currencyOrvNumber : nullptr; }

    void OnCreate() override { EnsureNumber(); }
    void OnUpdate() override {
        if (_currencyOrvNumber)
            _currencyOrvNumber->Update();
    }

protected:
    /// Counts with another formatter and pace from now on.
    void ReplaceNumber(Orvanta::OrvNumber::Format formatter, float increaseTime, float decreaseTime) {
        _currencyOrvNumber.emplace(IncrementedRewardText, std::move(formatter), increaseTime, decreaseTime);
    }

private:
    void EnsureNumber();

    std::optional<Orvanta::OrvNumber> _currencyOrvNumber;
};

} // namespace Game
