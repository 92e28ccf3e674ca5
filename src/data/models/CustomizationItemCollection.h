#pragma once

#include "data/models/CustomizationItemData.h"

#include <memory>
#include <string>
#include <vector>

namespace Game {

/// Owns the items of one kind. The first is the default.
struct CustomizationItemCollection {
    /// Appends a new item for the caller to fill in.
    template <class T>
    T& Add(int id) {
        auto item = std::make_shared<T>();
        item->Id = id;
        Items.push_back(item);
        return *item;
    }

    std::string Category;
    std::vector<std::shared_ptr<CustomizationItemData>> Items;
};

} // namespace Game
