/*
 * Turns a VIP pack into what the shop screens need: one bonus to advertise, and a list of products
 * with or without pictures. Both product lists are built in the same order, items first and one
 * "Coin" entry last. Their type strings are the ones by which `PremiumShopController` later
 * decides what to unlock.
 */
#include "progression/shop/Extensions.h"

#include "data/GameConfig.h"
#include "progression/shop/VipPackData.h"

#include <algorithm>
#include <vector>

namespace Game::Extensions {
namespace {

// The order decides the headline, not the size. With the new upgrade system two pairs are merged
// by their larger value: a strength of 0.1 and a shooting power of 0.3 give "StrengthBonus" with
// 0.3.
std::vector<HeadlineBonus> InOrderOfPreference(const SetBonuses& bonuses) {
    if (GameConfig::Instance().NewUpgradeSystemEnabled) {
        return {
            {"StrengthBonus", std::max(bonuses.StrengthBonus, bonuses.ShootingPowerBonus)},
            {"SpeedBonus", std::max(bonuses.SpeedBonus, bonuses.AgilityBonus)},
            {"IncomeBonus", bonuses.IncomeBonus},
        };
    }
    return {
        {"AgilityBonus", bonuses.AgilityBonus},     {"StrengthBonus", bonuses.StrengthBonus},
        {"ShootBonus", bonuses.ShootingPowerBonus}, {"SpeedBonus", bonuses.SpeedBonus},
        {"IncomeBonus", bonuses.IncomeBonus},
    };
}

} // namespace

// Takes the first positive bonus, so under the old system a strength of 0.05 wins over a speed of
// 0.2.
HeadlineBonus GetBonus(const SetBonuses& bonuses) {
    for (const HeadlineBonus& bonus : InOrderOfPreference(bonuses)) {
        if (bonus.Value > 0.0f)
            return bonus;
    }
    return {"Error", 0.0f};
}

std::string GetCustomizationType(const CustomizationItemData& item) {
    switch (item.ItemType) {
    case CustomizationTypes::Hat: return "Hat";
    case CustomizationTypes::Jersey: return "Uniform";
    case CustomizationTypes::Ball: return "Ball";
    // `GiveProduct` unlocks nothing for an empty type.
    default: return {};
    }
}

PremiumPurchaseProductPack ToProductPack(const VipPackData& pack, const ProductSpriteGetter& getSprite) {
    PremiumPurchaseProductPack result;
    for (const Engine::Ref<CustomizationItemData>& item : pack.Customizations) {
        result.Products.push_back(
            {.Metadata = {.id = std::to_string(item->Id), .type = GetCustomizationType(*item), .amount = 1},
             .ProductSprite = item->Icon});
    }
    // The getter is optional, and calling an empty `std::function` would throw, hence the test.
    result.Products.push_back({.Metadata = {.id = "", .type = "Coin", .amount = GameConfig::Instance().PSOfferCoin},
                               .ProductSprite = getSprite ? getSprite("Coin", "") : nullptr});
    result.thumbnailImage = pack.Thumbnail;
    result.id = pack.PackId;
    result.price = GameConfig::Instance().PSOfferPrice;
    return result;
}

PremiumPurchaseProductPackMetadata ToProductPackMetadata(const VipPackData& pack) {
    PremiumPurchaseProductPackMetadata result;
    for (const Engine::Ref<CustomizationItemData>& item : pack.Customizations)
        result.products.push_back({.id = std::to_string(item->Id), .type = GetCustomizationType(*item), .amount = 1});
    // The zero entry keeps a place for coins: `GrantPack` finds it by its type and writes in the
    // amount that the purchase gives.
    result.products.push_back({.id = "", .type = "Coin", .amount = 0});
    result.id = pack.PackId;
    result.price = GameConfig::Instance().PSOfferPrice;
    return result;
}

} // namespace Game::Extensions
