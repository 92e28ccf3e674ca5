#pragma once

#include <string>

namespace Orvanta {

enum class ProductType { Consumable, NonConsumable, Subscription };

/// A product that the game sells through the store.
struct IapProduct {
    std::string Id;
    ProductType Type = ProductType::Consumable;
    bool IsNoAds = false; ///< Buying it turns the ads off.
};

} // namespace Orvanta
