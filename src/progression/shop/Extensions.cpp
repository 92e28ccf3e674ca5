#include "progression/shop/Extensions.h"

#include "data/GameConfig.h"

#include <algorithm>
#include <vector>

namespace Game::Extensions {
namespace {

std::vector<HeadlineBonus> InOrderOfPreference(const SetBonuses& bonuses) {
    if (GameConfig::Instance().NewUpgradeSystemEnabled) {
        return {
            {"StrengthBonus", std::max(bonuses.StrengthBonus, bonuses.ShootingPowerBonus)},
            {"SpeedBonus", std::max(bonuses.SpeedBonus, bonuses.AgilityBonus)},
            {"IncomeBonus", bonuses.IncomeBonus},
        };
    }
    return {
        {"AgilityBonus", bonuses.AgilityBonus},     {"StrengthBonus", bonuses.StrengthBonus},
        {"ShootBonus", bonuses.ShootingPowerBonus}, {"SpeedBonus", bonuses.SpeedBonus},
        {"IncomeBonus", bonuses.IncomeBonus},
    };
}

} // namespace

HeadlineBonus GetBonus(const SetBonuses& bonuses) {
    for (const HeadlineBonus& bonus : InOrderOfPreference(bonuses)) {
        if (bonus.Value > 0.0f)
            return bonus;
    }
    return {"Error", 0.0f};
}

} // namespace Game::Extensions
