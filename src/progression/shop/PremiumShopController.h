#pragma once

#include "engine/core/DateTime.h"
#include "framework/OrvLog.h"
#include "framework/SingletonBehaviour.h"
#include "progression/shop/PremiumProducts.h"
#include "progression/shop/VipItems.h"
#include "services/purchases/IapController.h"

#include <deque>
#include <functional>
#include <map>

namespace Game {

/// The shop in which coins and VIP packs are bought with real money. It chooses the offer that it shows, gives what a
/// completed purchase bought, and keeps the daily count of video rewards and the end of their cooldown.
class PremiumShopController : public Orvanta::SingletonBehaviour<PremiumShopController> {
public:
    static inline Engine::StaticEvent<const VipPackData&> PackBought;
    static inline Engine::StaticEvent<bool> RewardActiveStatusChanged; ///< Whether the video reward is ready.

    static constexpr const char* RegionalOfferId = "velotrix_equipmentoffer1";
    static constexpr const char* SantaOfferId = "velotrix_santa_offer";
    static constexpr const char* HalloweenOfferId = "velotrix_halloween_offer";
    static constexpr const char* SantaPackId = "velotrix_eq_santa";
    static constexpr const char* HalloweenPackId = "velotrix_eq_halloween";

    void Initialize();

    /// Until then there are no premium items in random draws, no special models and no sets.
    static bool IsInitialized();

    /// The group that the remote settings put on sale, or group 1 when there is none of that number; null when
    /// neither exists.
    static const VipItems* GetVipItemGroup();

    /// The pack of that id in any group, the current one first.
    static const VipPackData* FindPack(const std::string& packId);

    /// What the shop's popup shows.
    PremiumShopPopupParams GetParams();

    /// The coin products in their order, with their pictures.
    std::vector<PremiumProduct> GetCoinProducts() const;

    /// The smallest coin product that holds `coinAmount`, else the largest; none without coin products.
    std::optional<PremiumProduct> GetNextCoinProductForCoinAmount(int coinAmount) const;

    PremiumPurchaseProductPack GetEquipmentProductPack(const VipPackData& pack) const;
    PremiumPurchaseProductPackMetadata GetEquipmentPackMetaData(const VipPackData& pack) const;

    /// The pack as the offer `offerType`, with the offer's price and coins; none when the pack is owned.
    std::optional<PremiumPurchaseProductPack> ValidateAndWrapAsOffer(PremiumPurchaseProductPack pack,
                                                                     const std::string& offerType) const;

    /// The picture of an item ("Ball", "Uniform", "Field", "Hat") of that id, or of coins ("Coin").
    std::shared_ptr<Engine::Sprite> GetProductSprite(const std::string& type, const std::string& id) const;

    void GiveProduct(const PremiumProductMetadata& product);
    void GiveProductPack(const PremiumProductPackMetadata& pack);

    /// The first coin product that satisfies the predicate.
    std::optional<PremiumProductMetadata>
    GetProduct(const std::function<bool(const PremiumProductMetadata&)>& predicate) const;

    /// The end of the video reward's cooldown, UTC.
    Engine::DateTime EndDate() const;
    bool IsRewardActive() const { return _isRewardActive; }

    SerializableDictionary<int, VipItems> VipItemGroups;                    ///< By group number.
    std::map<std::string, std::shared_ptr<Engine::Sprite>> CurrencySprites; ///< By coin product id, and "Coin".

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void RefreshDailyRewardCount();
    void LoadCoinProducts();
    void OnProductPurchased(const Orvanta::IapController::LocalProduct& product, bool userInitiated);
    void OnSessionCompleted();
    void OnEndDateChanged();

    /// Marks the pack owned, gives its items that are not yet unlocked and `coins`, and equips it.
    void GrantPack(const VipPackData& pack, int coins);

    /// Equips the pack now, or once the play session that runs has ended.
    void SafeUse(const VipPackData& pack);

    PremiumPurchaseProductContainer _products;
    PremiumShopPopupParams _params;
    std::deque<std::function<void()>> _nonSessionOperations;
    bool _isRewardActive = true;
    const Orvanta::OrvLog _log{"PremiumShopController", Orvanta::DebugLevels::Info};
};

} // namespace Game
