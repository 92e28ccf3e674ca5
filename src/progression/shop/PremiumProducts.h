#pragma once

#include "ui/navigation/PopupParams.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
struct Sprite;
}

namespace Game {

/// One thing that a shop product gives. The field names are those of the remote JSON.
struct PremiumProductMetadata {
    std::string id;
    std::string type; ///< "Coin", "Hat", "Uniform", "Ball" or "Field".
    int amount = 0;
};

struct PremiumPurchaseProductMetadata : PremiumProductMetadata {
    float price = 0.0f;
};

struct PremiumProduct {
    PremiumProductMetadata Metadata;
    std::shared_ptr<Engine::Sprite> ProductSprite;
    float Price = 0.0f; ///< Of a product that is sold alone: what it costs when the store does not say.
};

struct PremiumProductPackMetadata {
    std::vector<PremiumProductMetadata> products;

    /// The first product of that type; null without one.
    PremiumProductMetadata* GetProduct(const std::string& type);
};

struct PremiumPurchaseProductPackMetadata : PremiumProductPackMetadata {
    std::string id;
    float price = 0.0f;
};

/// A pack as the shop shows it.
struct PremiumPurchaseProductPack {
    std::vector<PremiumProduct> Products;
    std::shared_ptr<Engine::Sprite> thumbnailImage;
    std::string id; ///< The store product that buys it.
    float price = 0.0f;

    /// The first product of that type; null without one.
    PremiumProduct* GetProduct(const std::string& type);
};

/// The coin products, in the shape of the remote JSON.
struct PremiumPurchaseProductContainer {
    std::vector<PremiumPurchaseProductMetadata> Products;
};

/// What the premium shop's popup shows.
struct PremiumShopPopupParams : Orvanta::PopupParams {
    PremiumShopPopupParams() : Orvanta::PopupParams("PremiumShopPopup", Orvanta::NavigationType::Queue) {}

    std::vector<PremiumProduct> CoinProducts;
    std::optional<PremiumPurchaseProductPack> EquipmentPack; ///< None when the offered pack is owned.
};

} // namespace Game
