#pragma once

#include "data/models/ItemData.h"
#include "framework/SerializableDictionary.h"
#include "progression/lootboxes/Lootable.h"

#include <memory>
#include <vector>

namespace Game {

using SharedLootable = std::shared_ptr<Lootable>;

/// The prizes of one tier, in order.
struct LootTierEntry {
    std::vector<SharedLootable> Lootables;
};

/// A tier's threshold: sorted by it, the first that a roll stays below gives its tier.
struct TierEntry {
    float Probablity = 0.0f; ///< From 0 to 1.
    int Tier = 0;
};

/// The tiers that the players of these levels, both included, may roll.
struct LevelRangeTiers {
    int Start = 0;
    int End = 0;
    std::vector<TierEntry> Tiers;
};

using LootableDictionary = SerializableDictionary<int, LootTierEntry>;

/// The table of prizes by tier, and the lists of items that the remote settings pick from it.
class LootData {
public:
    LootableDictionary LootablesDictionary;
    std::vector<LevelRangeTiers> LevelRangeTiersList;

    /// Those of the first range that holds the level, by rising threshold; none when no range does.
    std::vector<TierEntry> GetTiers(int level) const;
    int GetLootableCount(int tier) const;

    /// The prizes of the tier that can still be won, or else of the tiers below it, and then down from the highest.
    /// Empty when no tier has one.
    std::vector<SharedLootable> GetViableLootableFromTier(int tier) const;

    /// The first item prize, of any tier, of that kind and id.
    SharedLootable GetLoot(int type, int id) const;

    /// The items of the remote lists, in their order. The progress list leaves out those offered already.
    std::vector<SharedLootable> CreateItemProgressList() const;
    std::vector<SharedLootable> CreateItemPricedList() const;
    std::vector<SharedLootable> CreateItemRewardedList() const;
    /// The items offered already.
    std::vector<SharedLootable> GetUnclaimedProgressRewards() const;

private:
    /// The item prize of the entry's tier whose kind and id match, and with `sameTier` its tier too.
    SharedLootable Find(const ItemData& entry, bool sameTier) const;
    std::vector<SharedLootable> Collect(const std::vector<ItemData>& entries, bool sameTier,
                                        const std::vector<ItemData>& skipped) const;
};

} // namespace Game
