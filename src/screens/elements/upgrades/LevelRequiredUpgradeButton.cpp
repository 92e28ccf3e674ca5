/*
 * Supplies the upgrade button's level and name: a flag in the config picks which of two level
 * requirements holds.
 */
#include "screens/elements/upgrades/LevelRequiredUpgradeButton.h"

#include "data/GameConfig.h"
#include "engine/text/Localization.h"

namespace Game {

using namespace Engine;

int LevelRequiredUpgradeButton::LevelRequirement() const {
    const GameConfig& config = GameConfig::Instance();
    return config.NewUpgradeSystemEnabled ? config.UpgradeLevelRequirementNewSystem : config.UpgradeLevelRequirement;
}

std::optional<std::string> LevelRequiredUpgradeButton::UnlockedName() const {
    // The term is checked first, so a missing one gives no name instead of a failed translation.
    if (!Localization::HasTerm(UpgradeLocalizationPath))
        return std::nullopt;
    return Localization::Translate(UpgradeLocalizationPath);
}

} // namespace Game
