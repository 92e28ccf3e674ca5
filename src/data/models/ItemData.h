#pragma once

#include "engine/core/Json.h"

namespace Game {

struct CustomizationItemData;

/// Names one item of the catalogue in stored and served lists.
struct ItemData {
    ItemData() = default;
    ItemData(int id, int tier, int type = 0) : Tier(tier), Id(id), Type(type) {}
    ItemData(const CustomizationItemData& item);

    /// False for no item.
    bool Equals(const CustomizationItemData* item) const { return item && *this == ItemData(*item); }
    bool operator==(const ItemData&) const = default;
    int GetHashCode() const;

    Engine::Json ToJson() const;
    static ItemData FromJson(const Engine::Json& json);

    int Tier = 0;
    int Id = 0;
    int Type = 0; ///< A `CustomizationTypes`.
};

} // namespace Game
