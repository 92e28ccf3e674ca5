#pragma once

#include "data/models/CustomizationItemCollection.h"
#include "framework/SerializableDictionary.h"
#include "progression/shop/VipItems.h"

namespace Game {

/// Every item of the game, read from assets/catalogue. Meshes, textures and icons are made only when they are drawn.
struct Catalogue {
    CustomizationItemCollection Hats;
    CustomizationItemCollection Uniforms;
    CustomizationItemCollection Balls;
    CustomizationItemCollection Stadiums;
    CustomizationItemCollection Environments;
    CustomizationItemCollection Bodies;
    SerializableDictionary<int, VipItems> VipGroups; ///< The VIP packs by group number, made of the items above.

    /// `body` is the one figure that all uniforms are worn on. Throws, naming the item, on a fault in the data.
    static Catalogue Load(const Engine::Template& body);
};

} // namespace Game
