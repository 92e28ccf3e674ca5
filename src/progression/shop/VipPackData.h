#pragma once

#include "data/models/CustomizationItemData.h"
#include "data/models/SetBonuses.h"

#include <string>
#include <vector>

namespace Game {

/// A uniform, a hat and a ball that the premium shop sells together, and that form a set.
struct VipPackData {
    /// The price to show when the store has none.
    static float DefaultPrice();

    std::string PackId; ///< Also its product id in the store.
    std::string Region; ///< A country code; empty when the pack is not for one country.
    Game::SetBonuses SetBonuses;
    std::vector<Engine::Ref<CustomizationItemData>> Customizations;
    std::shared_ptr<Engine::Sprite> Thumbnail;
};

} // namespace Game
