#pragma once

namespace Game::CoinRush {

/// The outcome of a Coin Rush, as it ends.
struct CoinRushStatistics {};

} // namespace Game::CoinRush
