/*
 * Looks up, draws and prices customization items, and unlocks them as the player's level rises.
 * `Initialize` subscribes to the panel, popup and pack events and, without lootboxes, makes one
 * silent unlock pass before it listens for level changes. Passes after that collect what they
 * unlock in `_unlockedItems`, which `AnnounceLevelUp` turns into popups and empties. Ownership
 * lives in the lists of `PlayerData`, not here.
 */
#include "progression/customization/CustomizationController.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "engine/core/Text.h"
#include "framework/CollectionUtility.h"
#include "match/GameController.h"
#include "progression/shop/PremiumShopController.h"
#include "screens/elements/CustomizationPackDisplayerElement.h"
#include "screens/elements/LevelBarElement.h"
#include "screens/params/UnlockPopupParams.h"
#include "screens/popups/LootboxPopup.h"
#include "screens/popups/RewardAdPopup.h"
#include "screens/popups/UnlockPopup.h"
#include "ui/navigation/Nav.h"

namespace Game {

using namespace Engine;
using namespace Orvanta;

namespace {

/// The first price is never used, so a list needs two.
std::optional<std::vector<int>> ParseTierPrices(const std::string& text) {
    std::vector<int> prices;
    for (const std::string& piece : Text::Split(text, ',')) {
        const std::optional<int> price = Text::ParseInt(piece);
        // One unreadable piece rejects the whole list, so the prices never shift to other tiers.
        if (!price)
            return std::nullopt;
        prices.push_back(*price);
    }
    // `GetItemTierPrice` clamps its index between 1 and the last place, a range that is empty for
    // a list of one.
    return prices.size() < 2 ? std::nullopt : std::optional(prices);
}

} // namespace

void CustomizationController::Initialize() {
    if (const Ref<PanelManager> panels = Nav::Panel())
        panels->Closed.Subscribe(this, &CustomizationController::OnPanelClosed);
    if (!GameConfig::Instance().LootboxesEnabled()) {
        // Runs before the subscriptions and without queueing, so items that the saved level
        // already covers are not announced as new.
        UnlockAllByLevel(false);
        LevelBarElement::LevelUp.Subscribe(this, &CustomizationController::AnnounceLevelUp);
        PlayerData::Stats()["Level"].Changed.Subscribe(this, &CustomizationController::CheckContentUnlockedByLevel);
    }
    CustomizationPackDisplayerElement::PreviewPack.Subscribe(this, &CustomizationController::OnPreviewPack);
    LootboxPopup::UseClicked.Subscribe(this, &CustomizationController::OnUseClicked);
    // Its Use button promises to equip the item, as the lootbox's does.
    UnlockPopup::UseClicked.Subscribe(this, &CustomizationController::OnUseClicked);
    RewardAdPopup::UseClicked.Subscribe(this, &CustomizationController::OnUseClicked);
    // `GetItemTierPrice` reads this list, so no price can be asked for before this has run.
    _tierPrices = ParseOrDefault(GameConfig::Instance().TierPrices, ParseTierPrices);
}

std::vector<CustomizationController::Item>
CustomizationController::CustomizationItemCollection(CustomizationTypes kind) const {
    if (kind == CustomizationTypes::Pack)
        return {};
    // The kind's numeric value is the index, so this order must match the values of
    // `CustomizationTypes`. `at` throws for a kind past the end.
    const std::array byKind{&HatCollection, &UniformCollection, &BallCollection, &FieldCollection,
                            &EnvironmentCollection};
    std::vector<Item> items;
    for (const std::shared_ptr<CustomizationItemData>& item : byKind.at(static_cast<std::size_t>(kind))->Items)
        items.emplace_back(item.get());
    return items;
}

CustomizationController::Item CustomizationController::DefaultOf(const Collection& collection) {
    // The first item of a collection is its default, so reordering the items changes it. An empty
    // collection gives null.
    return collection.Items.empty() ? nullptr : collection.Items.front().get();
}

CustomizationController::Item CustomizationController::FindOrDefault(const Collection& collection, int id) {
    const auto match = std::ranges::find(collection.Items, id, &CustomizationItemData::Id);
    return match == collection.Items.end() ? DefaultOf(collection) : Item(match->get());
}

CustomizationController::Item
CustomizationController::Draw(const Collection& collection,
                              const std::function<bool(const CustomizationItemData&)>& accepts) {
    const auto candidates = CollectionUtility::Where(collection.Items, [&](const auto& item) {
        // The shop test comes first, so `accepts` is not asked about premium items until the shop
        // is ready.
        return (!item->IsPremiumItem || PremiumShopController::IsInitialized()) && accepts(*item);
    });
    return candidates.empty() ? nullptr : CollectionUtility::GetRandomElement(candidates).get();
}

int CustomizationController::GetCustomizationItemIndex(Item item) const {
    // `UnlockedIds` serves here only to tell the kinds apart: a null list marks one that cannot be
    // equipped.
    return UnlockedIds(item->ItemType) ? CollectionUtility::IndexOf(CustomizationItemCollection(item->ItemType), item)
                                       : -1;
}

int CustomizationController::GetItemTierPrice(ItemTier tier) const {
    // With the prices 0, 100, 250, tier 0 is raised to place 1 and costs 100, tier 2 costs 250,
    // and tier 5 is lowered to place 2 and costs 250 as well.
    const int index = Math::Clamp(static_cast<int>(tier), 1, static_cast<int>(_tierPrices.size()) - 1);
    return _tierPrices.at(static_cast<std::size_t>(index));
}

std::vector<const VipPackData*> CustomizationController::GetVipItems() {
    const VipItems* group = PremiumShopController::GetVipItemGroup();
    return group ? group->GetVipItems(PlayerData::Instance().PlayerRegion()) : std::vector<const VipPackData*>();
}

const VipPackData* CustomizationController::GetRegionalVipItem(const std::string& region) {
    const VipItems* group = PremiumShopController::GetVipItemGroup();
    return group ? group->GetRegionalItem(region) : nullptr;
}

// The pointer leads to the player's own list, so adding to it changes what the player owns. The
// caller must not delete it.
ObservableList<int>* CustomizationController::UnlockedIds(CustomizationTypes kind) {
    const PlayerData& player = PlayerData::Instance();
    switch (kind) {
    case CustomizationTypes::Hat: return &player.UnlockedHats();
    case CustomizationTypes::Jersey: return &player.UnlockedUniforms();
    case CustomizationTypes::Ball: return &player.UnlockedBalls();
    case CustomizationTypes::Stadium: return &player.UnlockedFields();
    default: return nullptr;
    }
}

bool CustomizationController::IsUnlocked(Item item) {
    const ObservableList<int>* ids = UnlockedIds(item->ItemType);
    // A kind without a list counts as unlocked.
    return !ids || ids->Contains(item->Id);
}

void CustomizationController::UnlockItem(Item item) {
    if (!IsUnlocked(item)) {
        // The list cannot be null here, because `IsUnlocked` returns true for a kind without one.
        // The id is added before the event, so listeners already find the item owned.
        UnlockedIds(item->ItemType)->Add(item->Id);
        ItemUnlocked.Raise(item);
    }
    // Stands outside the test above, so an item that was already owned is also taken off the
    // progress list.
    if (GameConfig::Instance().TapTimingGameOverEnabled)
        PlayerData::Instance().ProgressCompletedItems().Remove(ItemData(*item));
}

void CustomizationController::CheckAndUnlockByLevel(const Collection& collection, bool enqueueUnlocks) {
    for (const std::shared_ptr<CustomizationItemData>& owned : collection.Items) {
        const Item item = owned.get();
        // A level equal to the player's is enough: at level 5 an item of level 5 unlocks and one
        // of level 6 waits. Owned items are skipped, so repeated passes do not queue an item
        // twice.
        if (IsUnlocked(item) || !CheckRequirementType(item) || item->Level > PlayerData::Instance().Level())
            continue;
        if (enqueueUnlocks)
            _unlockedItems.push_back(item);
        UnlockItem(item);
    }
}

void CustomizationController::CheckContentUnlockedByLevel() {
    // With this setting on, a level change unlocks nothing here; the first pass in `Initialize`
    // does not check it.
    if (!GameConfig::Instance().TapTimingGameOverEnabled)
        UnlockAllByLevel(true);
}

void CustomizationController::UnlockAllByLevel(bool enqueueUnlocks) {
    // Environments and bodies are left out.
    for (const Collection* collection : {&UniformCollection, &FieldCollection, &BallCollection, &HatCollection})
        CheckAndUnlockByLevel(*collection, enqueueUnlocks);
}

void CustomizationController::AnnounceLevelUp() {
    // Leaves the queue untouched, so the items wait for a level-up that comes while this panel is
    // active.
    if (!Nav::Panel()->CompareActiveContentType("GameOverPanel"))
        return;
    const int level = PlayerData::Instance().Level();
    // One popup for each item, with 0 coins and the level before the new one: on reaching level 5
    // they are given 4.
    for (const Item& item : _unlockedItems)
        Nav::Popup()->Register(UnlockPopupParams(item, 0, level - 1));
    // Coins are offered only when the level unlocked no item. The queue must therefore be cleared
    // after this test.
    if (_unlockedItems.empty())
        Nav::Popup()->Register(
            UnlockPopupParams(nullptr, GameController::CalculateCoinRewardForLevelUp(level), level - 1));
    _unlockedItems.clear();
}

} // namespace Game
