#pragma once

#include "content/ui/theme/Node.h"

namespace Game::CoinRush {
class CoinRushOverPanel;
class CoinRushPanel;
} // namespace Game::CoinRush

namespace Game {

/// The play screen of a Coin Rush: its versus opening, the coins earned, the clock and the knock-downs.
CoinRush::CoinRushPanel& BuildCoinRushPanel(Node root);

/// The result of a Coin Rush.
CoinRush::CoinRushOverPanel& BuildCoinRushOverPanel(Node root);

} // namespace Game
