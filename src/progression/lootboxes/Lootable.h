#pragma once

namespace Game {

/// One prize of a lootbox: an item, or coins.
// TODO: grade, item, sprite, message, tier, Loot and IsViable, with the kinds for each item type and for coins
class Lootable {
public:
    virtual ~Lootable() = default;
};

} // namespace Game
