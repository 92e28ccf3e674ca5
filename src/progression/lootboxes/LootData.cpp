/*
 * Looks prizes up in the table by tier and turns lists of item entries into the prizes they name.
 * The four list methods go through `Collect`, which asks `Find` for one entry after another, while
 * the tier walk and `GetLoot` read the table directly. Nothing here changes the table, and the
 * prizes returned are shared with it.
 */
#include "progression/lootboxes/LootData.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "framework/JsonCodec.h"
#include "framework/ObservableList.h"

#include <algorithm>
#include <set>

namespace Game {
using namespace Orvanta;

namespace {

/// A list that does not read as one takes the setting's default.
std::vector<ItemData> ReadItems(const RemoteString& setting) {
    return ParseOrDefault(setting, [](const Engine::Json& list) { return JsonCodec::ReadArray<ItemData>(list); });
}

// A prize without an item, such as coins, never matches.
bool Matches(const Lootable& lootable, const ItemData& entry, bool sameTier) {
    const Engine::Ref<CustomizationItemData>& item = lootable.CustomizationItem();
    return item && static_cast<int>(item->ItemType) == entry.Type && item->Id == entry.Id &&
           (!sameTier || static_cast<int>(item->Tier) == entry.Tier);
}

} // namespace

std::vector<TierEntry> LootData::GetTiers(int level) const {
    for (const LevelRangeTiers& range : LevelRangeTiersList) {
        if (range.Start <= level && level <= range.End) {
            std::vector<TierEntry> tiers = range.Tiers;
            // Sorts a copy, so the table keeps its order. `GetRandomTier` takes the first
            // threshold above its roll and would pick the wrong tier from an unsorted list.
            std::ranges::stable_sort(tiers, {}, &TierEntry::Probablity);
            return tiers;
        }
    }
    return {};
}

int LootData::GetLootableCount(int tier) const {
    const LootTierEntry* entry = LootablesDictionary.TryGetValue(tier);
    return entry ? static_cast<int>(entry->Lootables.size()) : 0;
}

std::vector<SharedLootable> LootData::GetViableLootableFromTier(int tier) const {
    int highest = 0;
    for (const auto& [number, entry] : LootablesDictionary)
        highest = std::max(highest, number);

    std::set<int> visited;
    // Ends when a tier number comes up a second time. With 3 as the highest tier, a start at 1
    // tries 1, 0, 3 and 2; a start at -1 finds nothing there and goes on with 3, 2, 1 and 0.
    while (visited.insert(tier).second) {
        if (const LootTierEntry* entry = LootablesDictionary.TryGetValue(tier)) {
            std::vector<SharedLootable> viable;
            std::ranges::copy_if(entry->Lootables, std::back_inserter(viable),
                                 [](const SharedLootable& lootable) { return lootable->IsViable(); });
            if (!viable.empty())
                return viable;
        }
        tier = tier - 1 >= 0 ? tier - 1 : highest;
    }
    return {};
}

SharedLootable LootData::GetLoot(int type, int id) const {
    for (const auto& [tier, entry] : LootablesDictionary) {
        for (const SharedLootable& lootable : entry.Lootables) {
            // Tiers are not compared here, so the entry is built with 0 in that place.
            if (Matches(*lootable, ItemData(id, 0, type), false))
                return lootable;
        }
    }
    return nullptr;
}

SharedLootable LootData::Find(const ItemData& entry, bool sameTier) const {
    // The entry's tier chooses the list to search even without `sameTier`. The flag adds a check
    // of the item's own tier, which can differ from the number its list stands under.
    const LootTierEntry* tier = LootablesDictionary.TryGetValue(entry.Tier);
    if (!tier)
        return nullptr;
    const auto match = std::ranges::find_if(
        tier->Lootables, [&](const SharedLootable& lootable) { return Matches(*lootable, entry, sameTier); });
    return match == tier->Lootables.end() ? nullptr : *match;
}

std::vector<SharedLootable> LootData::Collect(const std::vector<ItemData>& entries, bool sameTier,
                                              const std::vector<ItemData>& skipped) const {
    std::vector<SharedLootable> lootables;
    for (const ItemData& entry : entries) {
        // Skipping goes by the equality of `ItemData`, not by the looser `Matches`.
        if (std::ranges::find(skipped, entry) != skipped.end())
            continue;
        // An entry that names no prize is dropped, so the result can be shorter than the list.
        if (SharedLootable lootable = Find(entry, sameTier))
            lootables.push_back(std::move(lootable));
    }
    return lootables;
}

std::vector<SharedLootable> LootData::CreateItemProgressList() const {
    const ObservableList<ItemData>& completed = PlayerData::Instance().ProgressCompletedItems();
    return Collect(ReadItems(GameConfig::Instance().ItemUnlockProgressList), false,
                   std::vector<ItemData>(completed.begin(), completed.end()));
}

std::vector<SharedLootable> LootData::CreateItemPricedList() const {
    return Collect(ReadItems(GameConfig::Instance().ItemUnlockPricedList), true, {});
}

std::vector<SharedLootable> LootData::CreateItemRewardedList() const {
    return Collect(ReadItems(GameConfig::Instance().ItemUnlockRewardedList), true, {});
}

std::vector<SharedLootable> LootData::GetUnclaimedProgressRewards() const {
    const ObservableList<ItemData>& completed = PlayerData::Instance().ProgressCompletedItems();
    return Collect(std::vector<ItemData>(completed.begin(), completed.end()), true, {});
}

} // namespace Game
