#pragma once

#include "framework/Singleton.h"

#include <string>

namespace Engine {

struct StoreProductMetadata {
    float LocalizedPrice = 0.0f;
};

/// A product of the store's catalogue.
struct StoreProduct {
    StoreProductMetadata Metadata;
};

} // namespace Engine

namespace Orvanta {

/// The one way to the store.
// TODO: the store itself: its catalogue, purchases, their completion and events, and restoring
class IapController : public Singleton<IapController> {
public:
    /// Initialised, and the device can reach a network: the screens test it before buying.
    bool InitializedAndAvailable() const { return false; }

    /// Starts a purchase of a product of the configuration's table.
    void BuyItem(const std::string&) {}

    /// The catalogue's product of that id; none before the catalogue came.
    const Engine::StoreProduct* GetCatalogueProduct(const std::string&) const { return nullptr; }
};

} // namespace Orvanta
