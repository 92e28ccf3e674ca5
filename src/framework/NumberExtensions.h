#pragma once

#include <optional>
#include <string>

namespace Game::NumberExtensions {

/// The short form of an amount on a coin label: "999", "1.2k", "150k", "2.5b". Below 1000 it rounds up, above down.
std::string GetFormattedValue(std::optional<float> value);

/// The most coins that one reward or price comes to. Settings far out of scale could make an amount that no whole
/// number of coins holds, or an infinite one; this is well within an int.
inline constexpr float MaxCoinAmount = 1e9f;

/// `coins` within plus or minus `MaxCoinAmount`, and 0 for a value that is not a number.
float BoundedCoins(float coins);

/// Rounds a value above 1000 down to a multiple of 100.
constexpr int FloorToHundreds(int value) {
    return value <= 1000 ? value : value / 100 * 100;
}

} // namespace Game::NumberExtensions
