#pragma once

namespace Game {

/// What wearing a whole set adds to the upgrades' effects: 0.05 is 5 %.
struct SetBonuses {
    float AgilityBonus = 0.0f;
    float StrengthBonus = 0.0f;
    float ShootingPowerBonus = 0.0f;
    float SpeedBonus = 0.0f;
    float IncomeBonus = 0.0f;

    bool operator==(const SetBonuses&) const = default;
};

} // namespace Game
