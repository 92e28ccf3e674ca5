#pragma once

#include "data/models/CustomizationItemData.h"
#include "engine/ui/Sprites.h"

#include <string>

namespace Game {

/// How rare a prize is.
enum class LootGrade { Common, Rare, SuperRare };

/// One prize of a lootbox: an item, or coins.
class Lootable {
public:
    Lootable(LootGrade grade, Engine::Ref<CustomizationItemData> item) : _grade(grade), _customizationItem(item) {}
    virtual ~Lootable() = default;

    /// The item's icon.
    virtual Engine::SpritePtr LootSprite() const;
    /// The item's name.
    virtual std::string LootMessage() const;
    /// The item's tier.
    virtual int Tier() const;
    /// Grants the prize.
    virtual void Loot() {}
    /// Whether it can still be won.
    virtual bool IsViable() const { return false; }

    LootGrade Grade() const { return _grade; }
    /// None for coins.
    const Engine::Ref<CustomizationItemData>& CustomizationItem() const { return _customizationItem; }

private:
    LootGrade _grade;
    Engine::Ref<CustomizationItemData> _customizationItem;
};

/// An item that the player can own, of the kind that its unlocked list holds.
template <CustomizationTypes Kind>
class LootableOf : public Lootable {
public:
    using Lootable::Lootable;

    /// Not yet in its kind's unlocked list.
    bool IsViable() const override;
    /// Appends the item to that list, unless it is there already.
    void Loot() override;
};

using LootableBall = LootableOf<CustomizationTypes::Ball>;
using LootableField = LootableOf<CustomizationTypes::Stadium>;
using LootableHat = LootableOf<CustomizationTypes::Hat>;
using LootableUniform = LootableOf<CustomizationTypes::Jersey>;

/// The level-up's coins, which can always be won: the prize of the player who owns everything.
class LootableCoin : public Lootable {
public:
    LootableCoin(LootGrade grade, Engine::SpritePtr sprite, int tier)
        : Lootable(grade, nullptr), _sprite(std::move(sprite)), _tier(tier) {}

    Engine::SpritePtr LootSprite() const override { return _sprite; }
    /// The coins, as they are shown.
    std::string LootMessage() const override;
    int Tier() const override { return _tier; }
    void Loot() override;
    bool IsViable() const override { return true; }

    /// The coins for the player's current level.
    static float Amount();

private:
    Engine::SpritePtr _sprite;
    int _tier;
};

} // namespace Game
