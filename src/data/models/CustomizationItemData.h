#pragma once

#include "data/models/CustomizationTypes.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/scene/Template.h"

#include <memory>
#include <string>

namespace Engine {
struct Material;
struct Sprite;
} // namespace Engine

namespace Game {

enum class ItemTier { Tier0, Tier1, Tier2, Tier3, Tier4, Tier5, Tier6, Tier7 };

/// How an item is obtained.
enum class RequirementType { Coin, Level, Ad, NewProgressSystem };

/// One item of the catalogue. Its collection owns it; everything else holds a `Ref` and compares by identity.
struct CustomizationItemData : Engine::Object {
    explicit CustomizationItemData(CustomizationTypes itemType = CustomizationTypes::Environment)
        : ItemType(itemType) {}

    CustomizationTypes ItemType;
    std::string SetPieceOf;     ///< The id of the VIP pack whose set it belongs to, if any.
    bool IsPremiumItem = false; ///< Sold by the premium shop.
    int Id = 0;                 ///< Unique within its kind; this is what the player's data stores.
    std::string Name;           ///< In English, as the catalogue gives it.
    std::string NameTerm;       ///< The term that translates the name, for a view to show.
    std::string Description;
    int Level = 0; ///< The player level that unlocks it, when that is its requirement.
    int Cost = 0;  ///< Coins.
    Game::RequirementType RequirementType = Game::RequirementType::Coin;
    std::shared_ptr<Engine::Sprite> Icon;
    std::shared_ptr<Engine::Sprite> SelectedSprite;
    ItemTier Tier = ItemTier::Tier0;
};

struct BallItemData : CustomizationItemData {
    BallItemData() : CustomizationItemData(CustomizationTypes::Ball) {}

    /// The special model, if there is one and the premium shop is open; otherwise the regular one.
    const Engine::Template& BallObject() const;

    Engine::Template RegularModel; ///< Has a `BallBehaviour`.
    Engine::Template SpecialModel;
};

struct HatItemData : CustomizationItemData {
    HatItemData() : CustomizationItemData(CustomizationTypes::Hat) {}

    /// The special model, if there is one and the premium shop is open; otherwise the regular one.
    const Engine::Template& HatPrefab() const;

    Engine::Template RegularModel;
    Engine::Template SpecialModel;
};

struct UniformItemData : CustomizationItemData {
    UniformItemData() : CustomizationItemData(CustomizationTypes::Jersey) {}

    /// `SetEffect` once the premium shop is open; until then empty.
    Engine::Template SpecialEffects() const;

    Engine::Template SetEffect;  ///< Shown while the uniform's whole set is worn.
    Engine::Template BodyPrefab; ///< Has a `PlayerBodyBehaviour`.
    std::shared_ptr<Engine::Material> UniformMaterial;
    Engine::Color MainColor;
    Engine::Color AltColor;
};

struct GameFieldItemData : CustomizationItemData {
    GameFieldItemData() : CustomizationItemData(CustomizationTypes::Stadium) {}

    Engine::Template FieldPrefab; ///< Has a `GameFieldBehaviour`.
    std::shared_ptr<Engine::Material> SkyboxMaterial;
};

struct BodyItemData : CustomizationItemData {
    Engine::Template Body; ///< Has a `PlayerBodyBehaviour`.
};

} // namespace Game
