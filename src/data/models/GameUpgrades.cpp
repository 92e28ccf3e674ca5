/*
 * Converts upgrade levels to and from JSON with one-letter keys, which must stay the same in both
 * methods.
 */
#include "data/models/GameUpgrades.h"

namespace Game {

using Engine::Json;

Json GameUpgrades::ToJson() const {
    return Json::Object(
        {{"s", SpeedLevel}, {"p", ShootingPowerLevel}, {"a", AgilityLevel}, {"h", StrengthLevel}, {"i", IncomeLevel}});
}

GameUpgrades GameUpgrades::FromJson(const Json& json) {
    const auto level = [&](std::string_view key) { return json[key].AsInt().value_or(0); };
    // Filled by position, so the order must follow the struct's fields; a missing level reads as
    // 0.
    return {level("s"), level("p"), level("a"), level("h"), level("i")};
}

} // namespace Game
