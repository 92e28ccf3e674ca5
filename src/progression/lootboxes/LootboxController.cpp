/*
 * Turns a level-up into a queued lootbox popup: a roll gives the tier, the tier gives the prizes
 * that can still be won, and a random one of them goes into the popup's parameters. The prize is
 * chosen here but not granted. Without a controller or a winnable prize, no popup is queued.
 */
#include "progression/lootboxes/LootboxController.h"

#include "data/PlayerData.h"
#include "engine/core/Random.h"
#include "screens/elements/LevelBarElement.h"
#include "services/InternetConnectionController.h"
#include "services/ads/OrvAd.h"
#include "ui/navigation/LootboxPopupParams.h"
#include "ui/navigation/Nav.h"

namespace Game {
using namespace Engine;
using namespace Orvanta;

const LootData* LootboxController::Data() {
    const Ref<LootboxController> controller = TryInstance();
    return controller ? &controller->Loot : nullptr;
}

void LootboxController::Initialize() {
    // Removed first, so that a repeated call does not give two lootboxes for one level-up.
    LevelBarElement::LevelUp.Unsubscribe(&LootboxController::OnLevelUp);
    LevelBarElement::LevelUp.Subscribe(&LootboxController::OnLevelUp);
}

void LootboxController::Dispose() {
    LevelBarElement::LevelUp.Unsubscribe(&LootboxController::OnLevelUp);
}

void LootboxController::GiveRandomLoot() {
    const PlayerData& player = PlayerData::Instance();
    // Rolls one level below the current one, at level 5 with the tiers of level 4, but never below
    // 1.
    const int level = std::max(player.Level() - 1, 1);
    // A result of -1 also becomes 2 until the first lootbox is opened; after that it starts the
    // search at the highest tier.
    int tier = GetRandomTier(level);
    // The first lootbox is worth opening.
    if (tier <= 1 && !player.OpenedFirstLootbox())
        tier = 2;
    GiveRandomLootForTier(tier);
}

int LootboxController::GetRandomTier(int playerLevel) {
    const LootData* data = Data();
    const std::vector<TierEntry> entries = data ? data->GetTiers(playerLevel) : std::vector<TierEntry>();
    if (entries.empty())
        return -1;
    const float roll = Random::Value();
    // With thresholds 0.2 for tier 3 and 1.0 for tier 1, a roll of 0.15 gives tier 3 and a roll of
    // 0.2 gives tier 1. A roll that reaches even the last threshold takes the last entry.
    for (const TierEntry& entry : entries) {
        if (roll < entry.Probablity)
            return entry.Tier;
    }
    return entries.back().Tier;
}

void LootboxController::GiveRandomLootForTier(int tier) {
    const LootData* data = Data();
    const std::vector<SharedLootable> candidates =
        data ? data->GetViableLootableFromTier(tier) : std::vector<SharedLootable>();
    if (candidates.empty())
        return;
    // The popup gets the tier asked for, even when the prize came from another one.
    GiveLootbox(tier, candidates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(candidates.size())))]);
}

void LootboxController::GiveLootbox(int tier, SharedLootable lootable) {
    const Ref<OrvAd> ads = OrvAd::TryInstance();
    const bool videoReady = ads && ads->IsRewardedVideoReady(OrvAd::DefaultAdUnitKey);
    const bool unreachable = InternetConnectionController::InternetReachability() == NetworkReachability::NotReachable;
    // The flag is false only when the internet can be reached and no video is ready.
    Nav::Popup()->Register(LootboxPopupParams(videoReady || unreachable, tier, std::move(lootable)));
}

} // namespace Game
