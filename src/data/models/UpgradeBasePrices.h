#pragma once

#include "framework/JsonCodec.h"

#include <vector>

namespace Game {

/// The coins that each step of an upgrade costs, before the upgrade's own factor.
struct UpgradeBasePrices {
    std::vector<float> PriceList;

    int Count() const { return static_cast<int>(PriceList.size()); }

    /// 0 outside the list.
    float operator[](int index) const {
        return index >= 0 && index < Count() ? PriceList[static_cast<std::size_t>(index)] : 0.0f;
    }

    static UpgradeBasePrices FromJson(const Engine::Json& json) {
        return {Orvanta::JsonCodec::ReadArray<float>(json["priceList"]).value_or(std::vector<float>())};
    }
};

} // namespace Game
