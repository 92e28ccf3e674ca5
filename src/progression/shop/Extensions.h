#pragma once

#include "data/models/SetBonuses.h"
#include "progression/shop/PremiumProducts.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Game {
struct CustomizationItemData;
struct VipPackData;
} // namespace Game

/// Helpers of the screens that show VIP packs.
namespace Game::Extensions {

struct HeadlineBonus {
    std::string Term; ///< Its texts are the terms "PremiumShop/" + this + "1" and "2".
    float Value = 0.0f;

    bool operator==(const HeadlineBonus&) const = default;
};

/// The one bonus that a pack is advertised with; "Error" and 0 when it has none.
HeadlineBonus GetBonus(const SetBonuses& bonuses);

constexpr bool IsRTLLanguage(std::string_view languageCode) {
    return languageCode == "ar" || languageCode == "he";
}

/// The shop's name of the item's kind: "Hat", "Uniform" or "Ball"; empty for kinds that packs do not sell.
std::string GetCustomizationType(const CustomizationItemData& item);

/// Gives the picture of a product of a type ("Coin", "Hat", ...) and an id.
using ProductSpriteGetter =
    std::function<std::shared_ptr<Engine::Sprite>(const std::string& type, const std::string& id)>;

/// The pack's items, one product each, then the offer's coins, at the offer's price.
PremiumPurchaseProductPack ToProductPack(const VipPackData& pack, const ProductSpriteGetter& getSprite = {});

/// The same as `ToProductPack` without pictures, and with no coins.
PremiumPurchaseProductPackMetadata ToProductPackMetadata(const VipPackData& pack);

} // namespace Game::Extensions
