#pragma once

#include "ui/elements/DynamicCurrencyBehaviour.h"

namespace Game {

/// The coin counter of a result screen.
class GameOverPanelCurrencyElement : public DynamicCurrencyBehaviour {};

} // namespace Game
