#pragma once

#include "engine/core/Json.h"

namespace Game {

struct UpgradeMetaDataEntry {
    float Effect = 0.0f;      ///< The share by which one level improves the stat.
    float PriceFactor = 0.0f; ///< Multiplies the base price.

    static UpgradeMetaDataEntry FromJson(const Engine::Json& json) {
        return {json["effect"].AsFloat().value_or(0.0f), json["priceFactor"].AsFloat().value_or(0.0f)};
    }
};

/// The tuning of the five upgrades.
struct UpgradesMetaData {
    UpgradeMetaDataEntry Speed;
    UpgradeMetaDataEntry ShootingPower;
    UpgradeMetaDataEntry Agility;
    UpgradeMetaDataEntry Strength;
    UpgradeMetaDataEntry Income;

    static UpgradesMetaData FromJson(const Engine::Json& json) {
        const auto entry = [&](std::string_view key) { return UpgradeMetaDataEntry::FromJson(json[key]); };
        return {entry("speed"), entry("shootingPower"), entry("agility"), entry("strength"), entry("income")};
    }
};

} // namespace Game
