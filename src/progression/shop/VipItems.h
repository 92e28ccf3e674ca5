#pragma once

#include "framework/SerializableDictionary.h"
#include "progression/shop/VipPackData.h"

#include <optional>
#include <string>
#include <vector>

namespace Game {

using VipPackDictionary = SerializableDictionary<std::string, VipPackData>;

/// One group of VIP packs. It is filled once, before the game starts, so the pointers that it hands out stay good.
struct VipItems {
    /// Every pack once: those for everywhere, that of `primaryRegion`, the other regions', the rest of the world's.
    std::vector<const VipPackData*> GetVipItems(const std::string& primaryRegion) const;

    /// The region's own pack, else the rest of the world's; null without either.
    const VipPackData* GetRegionalItem(const std::string& region) const;

    /// Null when the group has no such pack.
    const VipPackData* GetVipItemById(const std::string& id) const;

    VipPackDictionary RegionalDictionary;     ///< By country code.
    VipPackDictionary NoneRegionalDictionary; ///< By pack id; offered everywhere.
    std::optional<VipPackData> RestOfTheWorld;
};

} // namespace Game
