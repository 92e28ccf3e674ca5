#pragma once

#include "data/models/CustomizationItemData.h"
#include "data/models/ItemData.h"
#include "framework/JsonHelper.h"

/// An aid for writing the item lists that the backend serves.
namespace Game::ItemProgressDataJsonHelper {

inline std::string ConvertListToJson(const std::vector<Engine::Ref<CustomizationItemData>>& collection) {
    std::vector<ItemData> records;
    for (const Engine::Ref<CustomizationItemData>& item : collection)
        records.emplace_back(*item);
    return JsonHelper::ToJson(records);
}

} // namespace Game::ItemProgressDataJsonHelper
