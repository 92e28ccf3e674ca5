#pragma once

#include "data/models/CustomizationItemCollection.h"
#include "framework/SingletonBehaviour.h"
#include "progression/shop/VipPackData.h"

#include <functional>
#include <vector>

namespace Orvanta {
template <class T>
class ObservableList;
}

namespace Game {

/// The catalogue of hats, uniforms, balls and stadiums, and which of them the player owns, wears and tries on.
class CustomizationController : public Orvanta::SingletonBehaviour<CustomizationController> {
public:
    using Item = Engine::Ref<CustomizationItemData>;
    using Collection = Game::CustomizationItemCollection;

    Engine::Event<Item> ItemUnlocked;

    /// Reads the tier prices and, without lootboxes, starts to unlock items by level.
    void Initialize();

    // Looking up

    /// The items of a kind; none for `Pack`.
    std::vector<Item> CustomizationItemCollection(CustomizationTypes kind) const;

    template <class T>
    const Collection& GetCollection() const {
        if constexpr (std::same_as<T, BodyItemData>)
            return BodyCollection;
        else if constexpr (std::same_as<T, BallItemData>)
            return BallCollection;
        else if constexpr (std::same_as<T, GameFieldItemData>)
            return FieldCollection;
        else if constexpr (std::same_as<T, HatItemData>)
            return HatCollection;
        else {
            static_assert(std::same_as<T, UniformItemData>);
            return UniformCollection;
        }
    }

    /// An unknown id gives the default item.
    template <class T>
    Engine::Ref<T> GetCustomizationItem(int id) const {
        return FindOrDefault(GetCollection<T>(), id).template As<T>();
    }

    template <class T>
    Engine::Ref<T> GetDefaultItem() const {
        return DefaultOf(GetCollection<T>()).template As<T>();
    }

    /// Premium items take part once the premium shop is initialised. None when the predicate accepts no item.
    template <class T>
    Engine::Ref<T> GetRandomCustomizationItem(const std::function<bool(const T&)>& predicate = {}) const {
        const auto accepts = [&](const CustomizationItemData& item) {
            return !predicate || predicate(dynamic_cast<const T&>(item));
        };
        return Draw(GetCollection<T>(), accepts).template As<T>();
    }

    /// The item's place in its collection; -1 when it has none, or is of a kind that cannot be equipped.
    int GetCustomizationItemIndex(Item item) const;

    /// Whether the item is one that a level unlocks.
    static bool CheckRequirementType(Item item) { return item->RequirementType == RequirementType::Level; }

    /// In coins. Tier 0 costs what tier 1 does, and tiers beyond the list the last price.
    int GetItemTierPrice(ItemTier tier) const;

    /// The packs on sale, in the order for the player's region; none without a group.
    static std::vector<const VipPackData*> GetVipItems();

    /// Null without a group.
    static const VipPackData* GetRegionalVipItem(const std::string& region);

    // Owning

    /// The ids that the player owns of a kind; null for a kind that needs no unlocking.
    static Orvanta::ObservableList<int>* UnlockedIds(CustomizationTypes kind);

    static bool IsUnlocked(Item item);
    void UnlockItem(Item item);

    /// Unlocks what the player's level has reached; `enqueueUnlocks` has it announced on the next level bar.
    void CheckAndUnlockByLevel(const Collection& collection, bool enqueueUnlocks);
    void CheckContentUnlockedByLevel();

    // Wearing

    /// Equips the item. Unless it is a `packItem`, that ends the current pack.
    void ChangeSelectedItem(Item item, bool customizationViewActive, bool packItem);
    void UsePack(const VipPackData& pack);

    /// Shows the item on the menu's preview without equipping it.
    void TryItem(Item item);

    /// Puts the equipped items back on the preview.
    void LoadCurrentItems();

    Collection HatCollection;
    Collection UniformCollection;
    Collection BallCollection;
    Collection FieldCollection;
    Collection EnvironmentCollection;
    Collection BodyCollection;

private:
    static Item DefaultOf(const Collection& collection);
    static Item FindOrDefault(const Collection& collection, int id);
    static Item Draw(const Collection& collection, const std::function<bool(const CustomizationItemData&)>& accepts);

    void UnlockAllByLevel(bool enqueueUnlocks);
    void AnnounceLevelUp();

    void OnPanelClosed(const std::string& contentType);
    void OnPreviewPack(const VipPackData& pack);
    void OnUseClicked(Item item);

    /// These three say whether there was a preview character to show it on.
    bool ShowHat(int id) const;
    bool ShowUniform(int id) const;
    bool ShowUniformOnItsBody(int id) const;

    std::vector<Item> _unlockedItems; ///< Unlocked by a level and not yet announced.
    std::vector<int> _tierPrices;
    Item _previouslyTriedItem;
};

} // namespace Game
