#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "progression/shop/PremiumProducts.h"

#include <string>
#include <vector>

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Game {

class RewardIncrementBehaviour;

/// Shows one product of the shop: its picture, and its coins when it is a coin product.
class ProductDisplayerElement : public Engine::Component {
public:
    bool ChangeSprite = true; ///< Whether the product's own picture replaces the one of the layout.
    Engine::Ref<Engine::Image> ProductImage;
    Engine::Ref<RewardIncrementBehaviour> CoinAmountDisplayer;
    PremiumProduct Product;

    virtual void Initialize(const PremiumProduct& product);
};

/// A product that is sold alone, with its price and a buy button.
class PurchaseProductDisplayerElement : public ProductDisplayerElement {
public:
    Engine::Event<const std::string&> AttemptToBuy; ///< The product's id, once there is a connection.

    Engine::Ref<Engine::Label> PriceText;

    void Initialize(const PremiumProduct& product) override;

    /// For the buy button: the attempt follows 0.3 s of real time later.
    void OnBuyButtonClicked();
};

/// A pack of products with one price. Nothing in the game shows one yet.
class ProductPackDisplayerElement : public Engine::Component {
public:
    Engine::Event<const std::string&> AttemptToBuy; ///< The product's id, once there is a connection.

    Engine::Ref<Engine::Label> PriceText;
    std::vector<Engine::Ref<ProductDisplayerElement>> ProductDisplayers;

    void Initialize(const PremiumPurchaseProductPack& pack);
    void OnBuyButtonClicked();

private:
    PremiumPurchaseProductPack _pack;
};

/// One store product with a buy button, that hands itself to whoever sells it. Nothing in the game shows one yet.
class IapProductElement : public Engine::Component {
public:
    Engine::Event<IapProductElement&> AttemptToBuy; ///< Once there is a connection.

    PremiumPurchaseProductMetadata Product;

    void Initialize(const PremiumPurchaseProductMetadata& product) { Product = product; }
    /// For the buy button: the attempt follows 0.3 s of real time later.
    void OnBuyButtonClicked();
};

} // namespace Game
