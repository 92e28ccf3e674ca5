/*
 * Fills the game's configuration with built-in settings and store products, then lets the
 * backend's settings replace the built-in ones once its initialization is done. Reads before that
 * moment see the defaults. A few values are deliberately held still: the shop cooldown and the
 * lootbox switch are copied out of their remote variables, so later remote changes don't reach
 * them by themselves.
 */
#include "data/GameConfig.h"

#include "backend/OrvGm.h"
#include "data/config/Deployment.h"
#include "engine/core/Global.h"
#include "engine/net/Url.h"
#include "progression/lootboxes/LootboxController.h"

namespace Game {

using namespace Engine;
using namespace Orvanta;

namespace {

// Fields not named here keep the defaults of `OrvGmGameSettings`. Designated initializers must
// follow the order in which the struct declares its fields.
OrvGmGameSettings DefaultGameSettings() {
    return {
        .FacebookId = Deployment::Setting("socialAppId"),
        .AdjustFirstOpenEvent = Deployment::Setting("attributionFirstOpenEvent"),
        .AdjustPaymentInitEvent = Deployment::Setting("attributionPaymentInitEvent"),
        .AdjustGiftEvent = Deployment::Setting("attributionGiftEvent"),
        .MinClientVersion = 0.1f,
        .AppStoreId = Deployment::Setting("appStoreId"),
        .TrackProgress = true,
        .PushEnabled = true,
        .LiveTuneEnabled = true,
        .SubscriptionEnabled = false,
        .CrossPromotionEnabled = false,
        .LeaderboardEnabled = true,
    };
}

SerializableDictionary<std::string, IapProduct> StoreProducts() {
    SerializableDictionary<std::string, IapProduct> products;
    // The dictionary key and the product's own `Id` come from the same string, so they can't drift
    // apart. `IsNoAds` is set on each product added this way.
    const auto add = [&](ProductType type, std::initializer_list<const char*> ids) {
        for (const char* id : ids)
            products.Add(id, {.Id = id, .Type = type, .IsNoAds = true});
    };
    add(ProductType::NonConsumable, {"quintor_removeads"});
    add(ProductType::Consumable,
        {"velotrix_coinpack1", "velotrix_coinpack2", "velotrix_coinpack3", "velotrix_coinpack4"});
    add(ProductType::NonConsumable, {"velotrix_equipmentoffer1", "velotrix_santa_offer", "velotrix_halloween_offer"});
    add(ProductType::NonConsumable, {"velotrix_eq_br", "velotrix_eq_jp", "velotrix_eq_us", "velotrix_eq_row"});
    add(ProductType::NonConsumable, {"velotrix_eq_santa", "velotrix_eq_halloween"});
    add(ProductType::NonConsumable,
        {"velotrix_group2_eq_br", "velotrix_group2_eq_jp", "velotrix_group2_eq_us", "velotrix_group2_eq_row"});
    return products;
}

} // namespace

GameConfig::GameConfig() : RemoteGameSettings(DefaultGameSettings()), IapProducts(StoreProducts()) {
    // Offer id first, pack id second; both must also be listed in `StoreProducts` to be found
    // among the products.
    OfferIdToPackIdDictionary.Add("velotrix_santa_offer", "velotrix_eq_santa");
    OfferIdToPackIdDictionary.Add("velotrix_halloween_offer", "velotrix_eq_halloween");
    PushNotificationTemplates.Add("Test", Deployment::Setting("pushTemplateTest"));
    PushNotificationTemplates.Add("HourlyReward", Deployment::Setting("pushTemplateHourlyReward"));

    OrvGm::DoAfterInitialized([this](const Json& /*parameters*/, const OrvGmGameSettings& gameSettings) {
        RemoteGameSettings.CopyFrom(gameSettings);
        _isSubscriptionModeActive = gameSettings.SubscriptionEnabled;
    });
}

GameConfig::~GameConfig() = default;

GameConfig& GameConfig::Instance() {
    return Global<GameConfig>();
}

int GameConfig::GameId() const {
    return 16;
}

bool GameConfig::IsAdsActive() const {
    return true;
}

VibrationIntensity GameConfig::HandHeldVibrationThreshold() const {
    return VibrationIntensity::Normal;
}

std::string GameConfig::StoreUrl() const {
    // A missing store id becomes an empty string, so the link is still built but ends without an
    // id.
    const std::string id = Url::Escape(RemoteGameSettings.AppStoreId.value_or(""));
    if (PlatformId() == PlatformIdIos)
        return Deployment::Setting("appStoreHost") + "/app/id" + id;
    return Deployment::Setting("playStoreHost") + "/store/apps/details?id=" + id;
}

std::string GameConfig::OneSignalSdkKey() const {
    return Deployment::Setting("pushAppKey");
}

float GameConfig::EarnedCoinMultiplier() const {
    // The switch is read at each call, so the result can change during a run. With the built-in
    // values it is 0.06 while the switch is off and 0.2 while it is on.
    return NewUpgradeSystemEnabled ? NewUpgradeSystemEarnedCoinMultiplier : UpgradeCoinRankMultiplier;
}

TimeSpan GameConfig::PremiumRewardedCooldown() {
    // A zero `TimeSpan` means "not cached yet". The built-in 120 minutes are stored as two hours
    // at the first call, while a configured 0 is converted anew each time.
    if (_cachedPremiumRewardedCooldown == TimeSpan())
        _cachedPremiumRewardedCooldown = TimeSpan::FromMinutes(_premiumRewardedCooldown);
    return _cachedPremiumRewardedCooldown;
}

void GameConfig::CacheLootboxEnabledState() {
    // Call this before `LateInitializeDisableLootBox`: a later call would copy the remote switch
    // again and could turn lootboxes back on.
    _areLootboxesEnabled = _lootboxesEnabled;
}

void GameConfig::LateInitializeDisableLootBox() {
    // Cleared before the controller goes, so `LootboxesEnabled` is already false for anything that
    // runs during `Dispose`.
    _areLootboxesEnabled = false;
    LootboxController::Dispose();
}

} // namespace Game
