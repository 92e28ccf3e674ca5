#pragma once

#include "progression/lootboxes/LootData.h"

namespace Game {

struct Catalogue;

/// The lootboxes' prizes: the catalogue's items by tier, with the coins of assets/catalogue/loot.json and its tiers by
/// level. Throws on a fault in that file.
LootData LoadLootTable(const Catalogue& catalogue);

} // namespace Game
