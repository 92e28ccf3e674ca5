#pragma once

#include "framework/SingletonBehaviour.h"
#include "progression/shop/VipItems.h"

namespace Game {

/// The shop in which coins and VIP packs are bought with real money.
// TODO: the coin products, the offers, granting purchases and the timed reward
class PremiumShopController : public Orvanta::SingletonBehaviour<PremiumShopController> {
public:
    void Initialize();

    /// Until then there are no premium items in random draws, no special models and no sets.
    static bool IsInitialized();

    /// The group that the remote settings put on sale; null when there is none of that number.
    static const VipItems* GetVipItemGroup();

    SerializableDictionary<int, VipItems> VipItemGroups; ///< By group number.
};

} // namespace Game
