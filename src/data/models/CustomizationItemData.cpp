/*
 * Picks the models and effects to show by asking the premium shop's state on every call, so an
 * answer may change once the shop is initialised.
 */
#include "data/models/CustomizationItemData.h"

#include "progression/shop/PremiumShopController.h"

namespace Game {

using Engine::Template;

const Template& BallItemData::BallObject() const {
    return SpecialModel && PremiumShopController::IsInitialized() ? SpecialModel : RegularModel;
}

const Template& HatItemData::HatPrefab() const {
    return SpecialModel && PremiumShopController::IsInitialized() ? SpecialModel : RegularModel;
}

// Returned by value, because the empty template is a temporary.
Template UniformItemData::SpecialEffects() const {
    return PremiumShopController::IsInitialized() ? SetEffect : Template();
}

} // namespace Game
