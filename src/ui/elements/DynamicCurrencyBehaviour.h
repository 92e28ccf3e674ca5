#pragma once

#include "ui/elements/CurrencyBehaviour.h"

namespace Game {

/// A coin counter that announces its counts, for the sound of coins.
class DynamicCurrencyBehaviour : public CurrencyBehaviour {
public:
    static inline Engine::StaticEvent<float> CurrencyChangeStarted;   ///< The seconds that the count will take.
    static inline Engine::StaticEvent<float> CurrencyElementDisabled; ///< The seconds of a count upward.

    using CurrencyBehaviour::UpdateCurrency;
    void UpdateCurrency(float to) override;

protected:
    void OnDisable() override;
};

} // namespace Game
