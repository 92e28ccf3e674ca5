#pragma once

#include "framework/SingletonBehaviour.h"
#include "progression/lootboxes/LootData.h"

namespace Game {

/// Gives a lootbox at every level-up that the level bar shows: it rolls a tier for the player's level, draws a prize
/// that can still be won, and queues the lootbox popup with it.
class LootboxController : public Orvanta::SingletonBehaviour<LootboxController> {
public:
    /// The prizes, and the tiers by level.
    LootData Loot;

    /// Starts to listen to the level bar.
    static void Initialize();
    static void Dispose();

    static void OnLevelUp() { GiveRandomLoot(); }
    static void GiveRandomLoot();
    /// -1 when no range holds the level.
    static int GetRandomTier(int playerLevel);
    static void GiveRandomLootForTier(int tier);
    static void GiveLootbox(int tier, SharedLootable lootable);

    /// The scene's table; none without a controller.
    static const LootData* Data();
};

} // namespace Game
