/*
 * Supplies the button's required level from the game config and its unlocked name by translating a
 * path that each button can set.
 */
#include "leagues/views/LevelRequiredLeaderboardButton.h"

#include "data/GameConfig.h"
#include "engine/text/Localization.h"

namespace Game {

using namespace Engine;

int LevelRequiredLeaderboardButton::LevelRequirement() const {
    return GameConfig::Instance().LeaderboardLevelRequirement;
}

std::optional<std::string> LevelRequiredLeaderboardButton::UnlockedName() const {
    return Localization::Translate(UnlockedLocalizationPath);
}

} // namespace Game
