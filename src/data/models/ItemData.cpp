/*
 * Builds item records from catalogue items, hashes them and converts them to and from JSON.
 */
#include "data/models/ItemData.h"

#include "data/models/CustomizationItemData.h"

namespace Game {

using Engine::Json;

ItemData::ItemData(const CustomizationItemData& item)
    : ItemData(item.Id, static_cast<int>(item.Tier), static_cast<int>(item.ItemType)) {}

int ItemData::GetHashCode() const {
    // Unsigned arithmetic wraps, where signed overflow would be undefined. Tier 1, Id 2, Type 0
    // gives 397 ^ 2 = 399, then 399 * 397 = 158403.
    constexpr unsigned factor = 397;
    const unsigned tierAndId = (static_cast<unsigned>(Tier) * factor) ^ static_cast<unsigned>(Id);
    return static_cast<int>((tierAndId * factor) ^ static_cast<unsigned>(Type));
}

Json ItemData::ToJson() const {
    return Json::Object({{"Tier", Tier}, {"Id", Id}, {"Type", Type}});
}

ItemData ItemData::FromJson(const Json& json) {
    // The constructor takes the id first, although Tier is the first field.
    return {json["Id"].AsInt().value_or(0), json["Tier"].AsInt().value_or(0), json["Type"].AsInt().value_or(0)};
}

} // namespace Game
