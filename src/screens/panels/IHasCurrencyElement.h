#pragma once

#include "engine/core/Ref.h"

namespace Game {

class CurrencyBehaviour;

/// A panel whose coin counter a popup above it may set counting.
class IHasCurrencyElement {
public:
    virtual ~IHasCurrencyElement() = default;
    virtual Engine::Ref<CurrencyBehaviour> GetCurrencyElement() const = 0;
};

} // namespace Game
