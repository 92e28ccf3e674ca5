#include "leagues/LeaderboardController.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"

namespace Game {

bool LeaderboardController::LevelRequirementMet() const {
    return PlayerData::Instance().Level() >= GameConfig::Instance().LeaderboardLevelRequirement;
}

bool LeaderboardController::LeaderboardEnabled() const {
    return GameConfig::Instance().LeaderboardEnabled && LevelRequirementMet();
}

} // namespace Game
