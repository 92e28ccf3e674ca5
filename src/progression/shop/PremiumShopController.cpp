/*
 * Runs the premium shop from offer to delivery. Start-up reads the coin products from the remote
 * settings and subscribes to purchases. `GetParams` then picks the pack on offer and dresses it
 * with an offer id, price and coins. A completed purchase is traced back from its store id to a
 * pack or coin product, which is written to the player's unlocked lists or coin balance. Equipping
 * a pack waits in a queue while a play session runs. Apart from that, the video reward's cooldown
 * is polled on each update and announced through an event.
 */
#include "progression/shop/PremiumShopController.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "engine/core/Global.h"
#include "match/GameController.h"
#include "progression/customization/CustomizationController.h"
#include "progression/shop/Extensions.h"

#include <charconv>
#include <stdexcept>

namespace Game {

using namespace Engine;
using Orvanta::IapController;

namespace {

// Used when the remote settings name a group that is not in `VipItemGroups`.
constexpr int FallbackGroup = 1;

// Kept apart from the controller, so `IsInitialized` can be asked without an instance.
struct ShopState {
    bool IsInitialized = false;
};

// The whole text must be a number: "12" gives 12, while "12a", an empty text or a number too large
// for int gives 0.
int ParseId(const std::string& text) {
    int id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    return error == std::errc() && end == text.data() + text.size() ? id : 0;
}

/// The coin products of a remote text; none when it is not an object with a list of products.
std::optional<PremiumPurchaseProductContainer> ParseCoinProducts(const Json& json) {
    if (!json["Products"].IsArray())
        return std::nullopt;
    PremiumPurchaseProductContainer container;
    for (const Json& entry : json["Products"].Items()) {
        const std::optional<float> price = entry["price"].AsFloat();
        const std::optional<int> amount = entry["amount"].AsInt();
        // One bad entry rejects the whole list, so that the defaults replace it as a unit.
        // Skipping the entry would shift the later products, whose ids come from their positions.
        // An empty list is accepted as it is.
        if (!price || !amount)
            return std::nullopt;
        PremiumPurchaseProductMetadata product;
        product.price = *price;
        product.amount = *amount;
        container.Products.push_back(product);
    }
    return container;
}

// Keeps the unlocked lists free of duplicates when a purchase is reported again or an item is
// already owned.
template <class T>
void AddIfAbsent(Orvanta::ObservableList<T>& list, const T& item) {
    if (!list.Contains(item))
        list.Add(item);
}

} // namespace

// The pointer leads into `products`, so callers can change the entry in place, as `GrantPack`
// does. It is valid only until the vector changes.
PremiumProductMetadata* PremiumProductPackMetadata::GetProduct(const std::string& type) {
    const auto found = std::ranges::find(products, type, &PremiumProductMetadata::type);
    return found == products.end() ? nullptr : &*found;
}

PremiumProduct* PremiumPurchaseProductPack::GetProduct(const std::string& type) {
    const auto found =
        std::ranges::find(Products, type, [](const PremiumProduct& product) { return product.Metadata.type; });
    return found == Products.end() ? nullptr : &*found;
}

// The coin products are loaded before the purchase event is subscribed to, since
// `OnProductPurchased` looks up coin ids in them. The flag is set last, when the rest is ready.
void PremiumShopController::Initialize() {
    RefreshDailyRewardCount();
    LoadCoinProducts();
    IapController::PurchaseItemSuccessful.Subscribe(this, &PremiumShopController::OnProductPurchased);
    GameController::SessionCompleted.Subscribe(this, &PremiumShopController::OnSessionCompleted);
    Global<ShopState>().IsInitialized = true;
}

bool PremiumShopController::IsInitialized() {
    return Global<ShopState>().IsInitialized;
}

const VipItems* PremiumShopController::GetVipItemGroup() {
    const Ref<PremiumShopController> shop = TryInstance();
    if (!shop)
        return nullptr;
    if (const VipItems* group = shop->VipItemGroups.TryGetValue(GameConfig::Instance().PSEquipmentGroup))
        return group;
    return shop->VipItemGroups.TryGetValue(FallbackGroup);
}

// Starts a new count of claimed video rewards once the stored refresh time has passed.
void PremiumShopController::RefreshDailyRewardCount() {
    PlayerData& player = PlayerData::Instance();
    const DateTime now = DateTime::UtcNow();
    const DateTime refresh = player.DailyAdRewardCountRefreshDate();
    // A default date means that no refresh was ever planned: the first period starts now, and the
    // count is left alone.
    if (refresh == DateTime()) {
        player.SetDailyAdRewardCountRefreshDate(now + TimeSpan::FromHours(24));
    } else if (now > refresh) {
        player.SetRewardAdClaimCount(0);
        // The refresh keeps its time of day.
        player.SetDailyAdRewardCountRefreshDate(now.Date() + TimeSpan::FromHours(24) + (refresh - refresh.Date()));
    }
}

void PremiumShopController::LoadCoinProducts() {
    std::optional<PremiumPurchaseProductContainer> products =
        ParseCoinProducts(GameConfig::Instance().PSProductsMetadata.Table().value_or(Json()));
    if (!products) {
        _log.Error("The coin products cannot be read; the defaults are used.");
        products = ParseCoinProducts(Json::Parse(ConfigDefaults::CoinProducts()).value_or(Json()));
        // The defaults pass through the same parser as the remote text. If even they fail there is
        // nothing to sell, so start-up stops here.
        if (!products)
            throw std::logic_error("The built-in coin products are malformed");
    }
    _products = std::move(*products);
    for (std::size_t index = 0; index < _products.Products.size(); ++index) {
        // The id follows from the position: the first product is "velotrix_coinpack1". Reordering
        // the remote list therefore changes which amount a store product pays out, and the keys of
        // `CurrencySprites` must follow the same numbering.
        _products.Products[index].id = "velotrix_coinpack" + std::to_string(index + 1);
        _products.Products[index].type = "Coin";
    }
}

// The video reward's cooldown

void PremiumShopController::OnStart() {
    // Sets the state from the saved end date, so a cooldown that ran out while the game was closed
    // counts as over.
    _isRewardActive = (EndDate() - DateTime::UtcNow()).TotalSeconds() <= 0;
    RewardActiveStatusChanged.Raise(_isRewardActive);
    PlayerData::Stats()["PremiumShopRewardedTimerEndDate"].Changed.Subscribe(this,
                                                                             &PremiumShopController::OnEndDateChanged);
}

void PremiumShopController::OnUpdate() {
    // Handles only the change from waiting to ready, and raises it once because the flag then
    // blocks the test. Without a listener the change is held back until there is one.
    if (!_isRewardActive && EndDate() < DateTime::UtcNow() && RewardActiveStatusChanged.Count() > 0) {
        _isRewardActive = true;
        RewardActiveStatusChanged.Raise(true);
    }
}

void PremiumShopController::OnEndDateChanged() {
    if (RewardActiveStatusChanged.Count() == 0)
        return;
    // Works in both directions: a new end date in the future makes the reward unavailable again.
    _isRewardActive = EndDate() < DateTime::UtcNow();
    RewardActiveStatusChanged.Raise(_isRewardActive);
}

// Undoes the subscriptions of both `Initialize` and `OnStart`; one added in either place needs its
// counterpart here.
void PremiumShopController::OnDestroy() {
    PlayerData::Stats()["PremiumShopRewardedTimerEndDate"].Changed.Unsubscribe(
        this, &PremiumShopController::OnEndDateChanged);
    IapController::PurchaseItemSuccessful.Unsubscribe(this, &PremiumShopController::OnProductPurchased);
    GameController::SessionCompleted.Unsubscribe(this, &PremiumShopController::OnSessionCompleted);
}

DateTime PremiumShopController::EndDate() const {
    return PlayerData::Instance().RewardCooldownEndDate();
}

// What the shop shows

std::vector<PremiumProduct> PremiumShopController::GetCoinProducts() const {
    std::vector<PremiumProduct> products;
    for (const PremiumPurchaseProductMetadata& metadata : _products.Products) {
        const auto sprite = CurrencySprites.find(metadata.id);
        // `Metadata` takes only the base part of the entry, which has no price, so the price is
        // copied separately. A product without a picture stays in the list with a null sprite.
        products.push_back({.Metadata = metadata,
                            .ProductSprite = sprite == CurrencySprites.end() ? nullptr : sprite->second,
                            .Price = metadata.price});
    }
    return products;
}

std::optional<PremiumProduct> PremiumShopController::GetNextCoinProductForCoinAmount(int coinAmount) const {
    const std::vector<PremiumProduct> products = GetCoinProducts();
    if (products.empty())
        return std::nullopt;
    // Takes the first product that is large enough, so the configured list must run from small to
    // large. With 100, 500 and 1000 coins, a need of 300 gives 500 and a need of 5000 gives 1000.
    for (const PremiumProduct& product : products) {
        if (product.Metadata.amount >= coinAmount)
            return product;
    }
    return products.back();
}

std::optional<PremiumProductMetadata>
PremiumShopController::GetProduct(const std::function<bool(const PremiumProductMetadata&)>& predicate) const {
    for (const PremiumPurchaseProductMetadata& product : _products.Products) {
        if (predicate(product))
            return product;
    }
    return std::nullopt;
}

std::shared_ptr<Sprite> PremiumShopController::GetProductSprite(const std::string& type, const std::string& id) const {
    const Ref<CustomizationController> items = CustomizationController::TryInstance();
    const int itemId = ParseId(id);
    // Coins are answered first because their picture does not depend on the customization
    // controller; the id is ignored for them.
    if (type == "Coin") {
        const auto found = CurrencySprites.find("Coin");
        return found == CurrencySprites.end() ? nullptr : found->second;
    }
    if (type != "Ball" && type != "Uniform" && type != "Field" && type != "Hat") {
        _log.Error("Product Type Error!");
        return nullptr;
    }
    if (!items)
        return nullptr;
    if (type == "Ball")
        return items->GetCustomizationItem<BallItemData>(itemId)->Icon;
    if (type == "Uniform")
        return items->GetCustomizationItem<UniformItemData>(itemId)->Icon;
    if (type == "Field")
        return items->GetCustomizationItem<GameFieldItemData>(itemId)->Icon;
    return items->GetCustomizationItem<HatItemData>(itemId)->Icon;
}

PremiumPurchaseProductPack PremiumShopController::GetEquipmentProductPack(const VipPackData& pack) const {
    return Extensions::ToProductPack(
        pack, [this](const std::string& type, const std::string& id) { return GetProductSprite(type, id); });
}

PremiumPurchaseProductPackMetadata PremiumShopController::GetEquipmentPackMetaData(const VipPackData& pack) const {
    return Extensions::ToProductPackMetadata(pack);
}

// A seasonal pack that is active and not yet owned goes before the regional one, and Christmas
// before Halloween. If the player owns the chosen regional pack as well, `EquipmentPack` stays
// empty and only coins are shown.
PremiumShopPopupParams PremiumShopController::GetParams() {
    const GameConfig& config = GameConfig::Instance();
    PlayerData& player = PlayerData::Instance();
    PremiumShopPopupParams parameters;
    parameters.CoinProducts = GetCoinProducts();

    const VipItems* group = GetVipItemGroup();
    const VipPackData* pack = nullptr;
    std::string offer = RegionalOfferId;
    if (group) {
        if (config.ChristmasCostumeActive && !player.UnlockedPacks().Contains(SantaPackId)) {
            pack = group->GetVipItemById(SantaPackId);
            offer = SantaOfferId;
        } else if (config.HalloweenCostumeActive && !player.UnlockedPacks().Contains(HalloweenPackId)) {
            pack = group->GetVipItemById(HalloweenPackId);
            offer = HalloweenOfferId;
        }
        // Also reached when the group lacks the seasonal pack. The offer id is set back with it,
        // because a regional pack under a seasonal offer id would be granted as the wrong pack.
        if (!pack) {
            pack = group->GetRegionalItem(player.PlayerRegion());
            offer = RegionalOfferId;
        }
    }
    if (pack)
        parameters.EquipmentPack = ValidateAndWrapAsOffer(GetEquipmentProductPack(*pack), offer);
    _params = parameters;
    return parameters;
}

std::optional<PremiumPurchaseProductPack>
PremiumShopController::ValidateAndWrapAsOffer(PremiumPurchaseProductPack pack, const std::string& offerType) const {
    // Must come before the id is replaced: the unlocked list holds pack ids, not offer ids.
    if (PlayerData::Instance().UnlockedPacks().Contains(pack.id))
        return std::nullopt;
    const GameConfig& config = GameConfig::Instance();
    const IapController& store = IapController::Instance();
    pack.id = offerType;
    const Engine::StoreProduct* product = store.IsInitialized() ? store.GetCatalogueProduct(offerType) : nullptr;
    // The store's localized price is preferred, as it is what the player will be charged; the
    // configured one stands in while the store or the product is unavailable.
    pack.price = product ? product->Metadata.LocalizedPrice : static_cast<float>(config.PSOfferPrice);
    if (PremiumProduct* coins = pack.GetProduct("Coin"))
        coins->Metadata.amount = config.PSOfferCoin;
    return pack;
}

// Granting

const VipPackData* PremiumShopController::FindPack(const std::string& packId) {
    const Ref<PremiumShopController> shop = TryInstance();
    if (!shop)
        return nullptr;
    // The current group is searched only among the packs for the player's region, the loop below
    // in every group without regard to region.
    if (const VipItems* current = GetVipItemGroup()) {
        for (const VipPackData* pack : current->GetVipItems(PlayerData::Instance().PlayerRegion())) {
            if (pack->PackId == packId)
                return pack;
        }
    }
    // A pack of another group, bought before the groups were switched, is still the player's.
    for (const auto& [number, group] : shop->VipItemGroups) {
        if (const VipPackData* pack = group.GetVipItemById(packId))
            return pack;
    }
    return nullptr;
}

// Tries the id as a pack, then as an offer, then as a coin product, and stops at the first match.
// An id that matches none of them gives nothing.
void PremiumShopController::OnProductPurchased(const IapController::LocalProduct& product, bool /*userInitiated*/) {
    const std::string& id = product.Definition.Id;
    const GameConfig& config = GameConfig::Instance();
    const PlayerData& player = PlayerData::Instance();

    // A pack bought under its own id comes without coins. A repeated report adds no second unlock,
    // but it raises `PackBought` and equips the pack again.
    if (const VipPackData* pack = FindPack(id)) {
        GrantPack(*pack, 0);
        return;
    }

    const VipItems* group = GetVipItemGroup();
    // Null for a pack that is already owned, so an offer reported twice does not pay its coins
    // twice.
    const auto openOffer = [&](const std::string& packId) -> const VipPackData* {
        const VipPackData* pack = FindPack(packId);
        return pack && !player.UnlockedPacks().Contains(pack->PackId) ? pack : nullptr;
    };
    // An offer id does not name its pack. The regional one stands for a different pack in each
    // region, so it is resolved with the player's region at the time of the report.
    const VipPackData* offered = nullptr;
    if (id == SantaOfferId)
        offered = openOffer(SantaPackId);
    else if (id == HalloweenOfferId)
        offered = openOffer(HalloweenPackId);
    else if (id == RegionalOfferId && group)
        if (const VipPackData* regional = group->GetRegionalItem(player.PlayerRegion()))
            offered = openOffer(regional->PackId);
    if (offered) {
        GrantPack(*offered, config.PSOfferCoin);
        return;
    }

    // Coins are given for every transaction that the store reports, also one that comes late: it was paid for.
    if (const std::optional<PremiumProductMetadata> coins =
            GetProduct([&id](const PremiumProductMetadata& candidate) { return candidate.id == id; }))
        GiveProduct(*coins);
}

// The pack is marked as owned before `PackBought` is raised, so listeners already see it in the
// unlocked list, but its items and coins follow only afterwards. Equipping comes last, when the
// items are unlocked.
void PremiumShopController::GrantPack(const VipPackData& pack, int coins) {
    AddIfAbsent(PlayerData::Instance().UnlockedPacks(), pack.PackId);
    PremiumPurchaseProductPackMetadata metadata = GetEquipmentPackMetaData(pack);
    if (PremiumProductMetadata* coinProduct = metadata.GetProduct("Coin"))
        coinProduct->amount = coins;
    PackBought.Raise(pack);
    GiveProductPack(metadata);
    SafeUse(pack);
}

// The pack must live in `VipItemGroups`, because only its address is queued; a temporary copy
// would be gone by the time the session ends.
void PremiumShopController::SafeUse(const VipPackData& pack) {
    const Ref<GameController> game = GameController::TryInstance();
    const VipPackData* kept = &pack; // the groups are filled once, so the pack outlives the queue
    const auto use = [kept] {
        // The customization controller is looked up when the operation runs, since it may have
        // gone while the operation waited.
        if (const Ref<CustomizationController> items = CustomizationController::TryInstance())
            items->UsePack(*kept);
    };
    if (game && game->IsInSession())
        _nonSessionOperations.push_back(use);
    else
        use();
}

void PremiumShopController::OnSessionCompleted() {
    while (!_nonSessionOperations.empty()) {
        // Each operation leaves the queue before it runs, so it can queue another without
        // disturbing the loop. They run in order of purchase, so the pack bought last is equipped
        // last.
        const std::function<void()> operation = std::move(_nonSessionOperations.front());
        _nonSessionOperations.pop_front();
        operation();
    }
}

// Coins add up with every call, while items are unlocked at most once. A type that matches no
// branch leaves `unlocked` null and changes nothing.
void PremiumShopController::GiveProduct(const PremiumProductMetadata& product) {
    PlayerData& player = PlayerData::Instance();
    if (product.type == "Coin") {
        if (const Ref<GameController> game = GameController::TryInstance())
            game->AddCoin(static_cast<float>(product.amount));
        return;
    }
    Orvanta::ObservableList<int>* unlocked = nullptr;
    if (product.type == "Ball")
        unlocked = &player.UnlockedBalls();
    else if (product.type == "Uniform")
        unlocked = &player.UnlockedUniforms();
    else if (product.type == "Field")
        unlocked = &player.UnlockedFields();
    else if (product.type == "Hat")
        unlocked = &player.UnlockedHats();
    if (unlocked)
        AddIfAbsent(*unlocked, ParseId(product.id));
}

void PremiumShopController::GiveProductPack(const PremiumProductPackMetadata& pack) {
    for (const PremiumProductMetadata& product : pack.products)
        GiveProduct(product);
}

} // namespace Game
