#pragma once

#include "engine/core/Json.h"

namespace Game {

/// The five upgrade levels of a player or a team.
struct GameUpgrades {
    int SpeedLevel = 0;
    int ShootingPowerLevel = 0;
    int AgilityLevel = 0;
    int StrengthLevel = 0;
    int IncomeLevel = 0;

    bool operator==(const GameUpgrades&) const = default;

    Engine::Json ToJson() const;
    static GameUpgrades FromJson(const Engine::Json& json);
};

} // namespace Game
