/*
 * Builds the upgrade rows that screens show, and carries out the purchase that each row holds as a
 * callback. OldRow and NewRow fill a row from a level snapshot; its UpgradeMethod leads to
 * BuyOldRow or BuyNewRow, which check the current level and coins again, raise the stored level
 * and build a new row from the levels as they then stand. That new row goes to the OnUpgraded
 * listeners, if coins were paid, and to the completion handler. A row is a snapshot, so its holder
 * should replace it with the new one after a purchase.
 */
#include "progression/upgrades/UpgradeController.h"
#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "progression/upgrades/UpgradeCalculations.h"

#include <algorithm>

namespace Game {

using Orvanta::PlayerStats;

namespace {

/// One of the five stats.
struct Stat {
    const char* Id;
    // The PlayerStats key under which the level is stored; purchases check and raise the level
    // through it.
    const char* Key;
    // Member pointers let one set of row functions serve all five stats: this one picks the level,
    // the next one the tuning entry.
    int GameUpgrades::*Level;
    UpgradeMetaDataEntry UpgradesMetaData::*Tuning;
};

// The callbacks in the rows keep references to these constants and to the combined rows below.
// They may outlive the call that made them, so a Stat or CombinedRow passed to the row functions
// must have static storage.
constexpr Stat Speed{"Speed", "SpeedUpgradeLevel", &GameUpgrades::SpeedLevel, &UpgradesMetaData::Speed};
constexpr Stat Shooting{"ShootingPower", "ShootingPowerUpgradeLevel", &GameUpgrades::ShootingPowerLevel,
                        &UpgradesMetaData::ShootingPower};
constexpr Stat Agility{"Agility", "AgilityUpgradeLevel", &GameUpgrades::AgilityLevel, &UpgradesMetaData::Agility};
constexpr Stat Strength{"Strength", "StrengthUpgradeLevel", &GameUpgrades::StrengthLevel, &UpgradesMetaData::Strength};
constexpr Stat Income{"Income", "IncomeUpgradeLevel", &GameUpgrades::IncomeLevel, &UpgradesMetaData::Income};

/// A row of the three-row system raises its first stat from an even level and its second from an odd one.
struct CombinedRow {
    const char* Id;
    Game::UpgradeType Type;
    const Stat* Even;
    const Stat* Odd; ///< None for a row of one stat.

    // The sum of both stats decides whose turn it is. Speed 3 and agility 2 make level 5, which is
    // odd, so agility rises next; level 6 then raises speed. Starting from 0 and 0, the first stat
    // is thus level with the second or one ahead.
    int Level(const GameUpgrades& upgrades) const { return upgrades.*Even->Level + (Odd ? upgrades.*Odd->Level : 0); }
};

constexpr CombinedRow SpeedRow{"Speed", UpgradeType::Speed, &Speed, &Agility};
constexpr CombinedRow StrengthRow{"Strength", UpgradeType::Strength, &Shooting, &Strength};
constexpr CombinedRow IncomeRow{"Income", UpgradeType::Income, &Income, nullptr};

float Coins() {
    return PlayerData::Instance().CurrencyAmount();
}

// Does not check the balance; the buying functions compare it with the price first.
void TakeCoins(float amount) {
    PlayerData::Instance().SetCurrencyAmount(Coins() - amount);
}

void RaiseLevel(const Stat& stat) {
    PlayerStats::Set(stat.Key, PlayerStats::Get<int>(stat.Key) + 1);
}

// Declared ahead because buying a row builds the next one, and a row in turn holds the call that
// buys it.
UpgradeData OldRow(const Stat& stat, const GameUpgrades& upgrades, bool free);

/// Buys one level with coins, or grants it. Neither goes past the last level, whatever the row says.
void BuyOldRow(const Stat& stat, bool free, const UpgradeData& row, const UpgradeOperationHandler& onComplete) {
    // Reads the stored level instead of row.Level, since the row may be out of date. With 20 base
    // prices the maximum is 20, so the last purchase is made at level 19.
    const bool belowMax = PlayerStats::Get<int>(stat.Key) < UpgradeController::MaxUpgradeLevel();
    const bool upgraded = belowMax && (free || Coins() >= row.Price);
    if (!upgraded) {
        // A refusal changes nothing and hands back the row as it came.
        if (onComplete)
            onComplete(row, false);
        return;
    }
    if (!free)
        TakeCoins(row.Price);
    RaiseLevel(stat);
    // Must follow the raise, so that the new row shows the next level and price. It keeps `free`,
    // so a granted row is followed by another free one.
    const UpgradeData rebuilt = OldRow(stat, UpgradeController::GetPlayerUpgrades(), free);
    // Listeners hear of a purchase before the completion handler does, and not at all of a granted
    // level.
    if (!free)
        UpgradeController::OnUpgraded.Raise(row, rebuilt);
    if (onComplete)
        onComplete(rebuilt, true);
}

UpgradeData OldRow(const Stat& stat, const GameUpgrades& upgrades, bool free) {
    const int level = upgrades.*stat.Level;
    const float factor = (UpgradeController::MetaData().*stat.Tuning).PriceFactor;
    // A free row carries a price as well, but BuyOldRow does not charge it.
    return {.UpgradeId = stat.Id,
            .Level = level,
            .MaxLevel = UpgradeController::MaxUpgradeLevel(),
            .Price = UpgradeCalculations::CalculateUpgradePrice(level, factor),
            .UpgradeMethod = [&stat, free](const UpgradeData& row, const UpgradeOperationHandler& onComplete) {
                BuyOldRow(stat, free, row, onComplete);
            }};
}

UpgradeData NewRow(const CombinedRow& entry, const GameUpgrades& upgrades, bool free);

void BuyNewRow(const CombinedRow& entry, int capturedLevel, const UpgradeData& row,
               const UpgradeOperationHandler& onComplete) {
    // The row in hand decides the payment, so the player pays as it was offered, even if the coins
    // have changed since.
    const bool priced = row.UpgradePaymentType == UpgradePaymentType::Priced;
    // The limit is checked against the present level, whereas the turn below follows the level at
    // which the row was made. A row is therefore good for one purchase.
    const bool belowMax =
        entry.Level(UpgradeController::GetPlayerUpgrades()) < GameConfig::Instance().NewUpgradeSystemMaxLevel;
    const bool upgraded = belowMax && (!priced || Coins() >= row.Price);
    if (!upgraded) {
        if (onComplete)
            onComplete(row, false);
        return;
    }
    RaiseLevel(entry.Odd && capturedLevel % 2 != 0 ? *entry.Odd : *entry.Even);
    if (priced)
        TakeCoins(row.Price);
    // Coins have to be taken before this, because NewRow compares the remaining balance with the
    // next price to choose between coins and video. Passing false ends a forced free offer after
    // one level.
    const UpgradeData rebuilt = NewRow(entry, UpgradeController::GetPlayerUpgrades(), false);
    if (priced)
        UpgradeController::OnUpgraded.Raise(row, rebuilt);
    if (onComplete)
        onComplete(rebuilt, true);
}

UpgradeData NewRow(const CombinedRow& entry, const GameUpgrades& upgrades, bool free) {
    const int level = entry.Level(upgrades);
    // A combined row takes its tuning entry from its first stat.
    const float factor = (UpgradeController::MetaData().*entry.Even->Tuning).PriceFactor;
    const float price = UpgradeCalculations::CalculateUpgradePrice(level, factor);
    // `free` forces the video; without it the balance and the interval decide.
    const bool rewarded = free || UpgradeController::CheckIsNextUpgradeShouldBeRewarded(price, level);
    // The request handler holds its own copy of the levels, so it can remake the row later with
    // another `free` at the same level. The coins are read afresh when it does.
    return {.UpgradeId = entry.Id,
            .Level = level,
            .MaxLevel = GameConfig::Instance().NewUpgradeSystemMaxLevel,
            .Price = price,
            .UpgradeMethod =
                [&entry, level](const UpgradeData& row, const UpgradeOperationHandler& onComplete) {
                    BuyNewRow(entry, level, row, onComplete);
                },
            .UpgradeType = entry.Type,
            .UpgradePaymentType = rewarded ? UpgradePaymentType::Rewarded : UpgradePaymentType::Priced,
            .NewUpgradeRequestHandler = [&entry, upgrades](bool free) { return NewRow(entry, upgrades, free); }};
}

} // namespace

std::vector<UpgradeData> UpgradeController::Enumerate(const GameUpgrades& upgrades) {
    return {GetSpeed(upgrades), GetShooting(upgrades), GetAgility(upgrades), GetStrength(upgrades),
            GetIncome(upgrades)};
}

std::vector<UpgradeData> UpgradeController::EnumerateForProfile(const GameUpgrades& upgrades) {
    return {GetSpeed(upgrades), GetShooting(upgrades), GetAgility(upgrades), GetStrength(upgrades)};
}

std::vector<UpgradeData> UpgradeController::EnumerateFree(const GameUpgrades& upgrades) {
    return {GetFreeSpeed(upgrades), GetFreeShooting(upgrades), GetFreeAgility(upgrades), GetFreeStrength(upgrades),
            GetFreeIncome(upgrades)};
}

UpgradeData UpgradeController::GetSpeed(const GameUpgrades& upgrades) {
    return OldRow(Speed, upgrades, false);
}
UpgradeData UpgradeController::GetShooting(const GameUpgrades& upgrades) {
    return OldRow(Shooting, upgrades, false);
}
UpgradeData UpgradeController::GetAgility(const GameUpgrades& upgrades) {
    return OldRow(Agility, upgrades, false);
}
UpgradeData UpgradeController::GetStrength(const GameUpgrades& upgrades) {
    return OldRow(Strength, upgrades, false);
}
UpgradeData UpgradeController::GetIncome(const GameUpgrades& upgrades) {
    return OldRow(Income, upgrades, false);
}
UpgradeData UpgradeController::GetFreeSpeed(const GameUpgrades& upgrades) {
    return OldRow(Speed, upgrades, true);
}
UpgradeData UpgradeController::GetFreeShooting(const GameUpgrades& upgrades) {
    return OldRow(Shooting, upgrades, true);
}
UpgradeData UpgradeController::GetFreeAgility(const GameUpgrades& upgrades) {
    return OldRow(Agility, upgrades, true);
}
UpgradeData UpgradeController::GetFreeStrength(const GameUpgrades& upgrades) {
    return OldRow(Strength, upgrades, true);
}
UpgradeData UpgradeController::GetFreeIncome(const GameUpgrades& upgrades) {
    return OldRow(Income, upgrades, true);
}

std::vector<UpgradeData> UpgradeController::EnumerateNewUpgrades(const GameUpgrades& upgrades, bool free) {
    return {GetSpeedAndAgility(upgrades, free), GetShootingAndStrength(upgrades, free),
            GetNewUpgradeIncome(upgrades, free)};
}

std::vector<UpgradeData> UpgradeController::EnumerateNewUpgradesForProfile(const GameUpgrades& upgrades, bool free) {
    return {GetSpeedAndAgility(upgrades, free), GetShootingAndStrength(upgrades, free)};
}

UpgradeData UpgradeController::GetSpeedAndAgility(const GameUpgrades& upgrades, bool free) {
    return NewRow(SpeedRow, upgrades, free);
}
UpgradeData UpgradeController::GetShootingAndStrength(const GameUpgrades& upgrades, bool free) {
    return NewRow(StrengthRow, upgrades, free);
}
UpgradeData UpgradeController::GetNewUpgradeIncome(const GameUpgrades& upgrades, bool free) {
    return NewRow(IncomeRow, upgrades, free);
}

// Having exactly the price counts as affordable, matching the test in BuyNewRow.
bool UpgradeController::CheckIsNextUpgradeShouldBeRewarded(float price, int level) {
    if (Coins() < price)
        return true;
    const int interval = GameConfig::Instance().NewUpgradeSystemFreeUpgradeInterval;
    // With an interval of 5, the rows at levels 4, 9 and 14 are rewarded, those that lead to
    // levels 5, 10 and 15. An interval of 0 turns the rule off and must be tested before the
    // modulo. The test for level 0 matters with an interval of 1, where it keeps the very first
    // upgrade priced.
    return interval != 0 && level > 0 && (level + 1) % interval == 0;
}

} // namespace Game
