#pragma once

#include <functional>
#include <string>

namespace Game {

/// The rows of the three-row upgrade system.
enum class UpgradeType { Speed, Strength, Income };

enum class UpgradePaymentType { Priced, Rewarded, Free, Maxed };

struct UpgradeData;

/// Gets the row as it stands after an attempt to buy it.
using UpgradeOperationHandler = std::function<void(const UpgradeData& data, bool upgraded)>;

/// Buys a row; `onComplete` may be empty.
using UpgradeDelegate = std::function<void(UpgradeData upgrade, UpgradeOperationHandler onComplete)>;

/// Builds a row anew; `free` makes it one that a video pays for.
using NewUpgradeRequestHandler = std::function<UpgradeData(bool free)>;

/// One row of an upgrade screen, as it stood when it was made.
struct UpgradeData {
    std::string UpgradeId;
    int Level = 0;
    int MaxLevel = 0;
    float Price = 0.0f; ///< Coins.
    UpgradeDelegate UpgradeMethod;
    Game::UpgradeType UpgradeType = Game::UpgradeType::Speed;
    Game::UpgradePaymentType UpgradePaymentType = Game::UpgradePaymentType::Priced;
    Game::NewUpgradeRequestHandler NewUpgradeRequestHandler; ///< Only in the three-row system.
};

} // namespace Game
