/*
 * Runs the starter-pack offers, from the texts and prices to the purchase. The base class sells
 * RemoveAdsProductId; PSStarterPackPanel runs the base opening and then lays a premium-shop pack
 * with its style, price and coins over it, and the Santa and Halloween panels supply their own
 * pack and fallback price. A click waits briefly and then hands the purchase to the IapController.
 * The result comes back through the overlay events: the success overlay can grant the coins when
 * it opens, and closes the panel when it closes.
 */
#include "screens/panels/StarterPackPanel.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Culture.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/CoroutineController.h"
#include "framework/OrvLog.h"
#include "match/flow/MatchEndPanelController.h"
#include "progression/shop/PremiumShopController.h"
#include "screens/elements/Banner.h"
#include "screens/elements/OfferCountdown.h"
#include "screens/elements/PreviewModel.h"
#include "services/InternetConnectionController.h"
#include "services/purchases/IapController.h"
#include "ui/localisation/FontSize.h"
#include "ui/navigation/Nav.h"

namespace Game {
using namespace Engine;
using namespace Orvanta;

namespace {

const OrvLog Logger{"StarterPackPanel", DebugLevels::Info};

constexpr float BuyDelay = 0.3f;
constexpr int ValueFontSize = 88; ///< The number on the value ribbon, larger than the words beside it.

std::string Price(float price) {
    return Culture::Invariant().N2(price);
}

const VipPackData* PackById(const std::string& id) {
    const VipItems* group = PremiumShopController::GetVipItemGroup();
    // Null when the premium shop has no item group; ShowPack then has nothing to offer.
    return group ? group->GetVipItemById(id) : nullptr;
}

} // namespace

void StarterPackPanel::Open(const PanelParams& parameters) {
    const GameConfig& config = GameConfig::Instance();
    // Opening again without a Close in between would otherwise leave the handlers subscribed
    // twice.
    Unsubscribe();
    // OnOverlayOpened adds the coins, so it listens only when the offer is on and the premium shop
    // is not initialized. The closing handler is needed in either case.
    if (config.SpEnabled && !PremiumShopController::IsInitialized())
        Nav::Overlay()->Opened.Subscribe(this, &StarterPackPanel::OnOverlayOpened);
    Nav::Overlay()->Closed.Subscribe(this, &StarterPackPanel::OnOverlayClosed);

    LimitedOfferText->SetText(Culture::Current().ToUpper(Localization::Translate("RemoveADS/LimitOffer")));
    // The parameters are set before the texts that use them are translated. A multiplier of 4
    // gives a "value" of 3: what the offer is worth beyond its own price.
    Localization::SetParameter("value", Extensions::FontSize(config.PSOfferMultiplier - 1, ValueFontSize));
    Localization::SetParameter("mode", Extensions::FontSize("X", ValueFontSize));
    ValueTextUp->SetText(Localization::Translate("PremiumShop/OfferValue1"));
    ValueTextDown->SetText(Localization::Translate("PremiumShop/OfferValue2"));
    UpdateRemainingTime();
    CoinAmountText->SetText(Culture::Invariant().N0(config.StarterPackCoin));
    SetProductPrices(IapController::Instance().GetCatalogueProduct(RemoveAdsProductId), config.SpPrice,
                     config.PSOfferMultiplier);
    ToggleBanner(false);
    // The texts are in place before the panel shows.
    PanelView::Open(parameters);
}

void StarterPackPanel::Close() {
    PanelView::Close();
    Unsubscribe();
    ToggleBanner(true);
    OnClosed();
}

void StarterPackPanel::Unsubscribe() {
    Nav::Overlay()->Opened.Unsubscribe(this, &StarterPackPanel::OnOverlayOpened);
    Nav::Overlay()->Closed.Unsubscribe(this, &StarterPackPanel::OnOverlayClosed);
}

void StarterPackPanel::OnUpdate() {
    if (IsOpen())
        UpdateRemainingTime();
}

void StarterPackPanel::UpdateRemainingTime() {
    if (RemainingTimeText)
        RemainingTimeText->SetText(Localization::Translate("Popups/RemainingTime") + ": " +
                                   OfferCountdown::RemainingText());
}

void StarterPackPanel::SetProductPrices(const StoreProduct* product, float defaultOfferPrice, int offerMultiplier) {
    // The store's local price goes before the configured one. The original cost is worked out from
    // it, not read from the store: at 2.99 with a multiplier of 3, the button shows 2.99 and the
    // original cost 8.97.
    const float price = product ? product->Metadata.LocalizedPrice : defaultOfferPrice;
    BuyButtonText->SetText(Price(price));
    OriginalCostText->SetText(Price(price * static_cast<float>(offerMultiplier)));
}

void StarterPackPanel::OnBuyButtonClicked() {
    // WhileAlive drops the purchase if the panel is destroyed during the 0.3 s.
    CoroutineController::DoAfterGivenTime(BuyDelay, WhileAlive(this, [this] { Buy(); }));
}

void StarterPackPanel::Buy() {
    if (IapController::Instance().InitializedAndAvailable())
        IapController::Instance().BuyItem(RemoveAdsProductId);
    else
        Nav::Overlay()->Open("NoInternetOverlay");
}

void StarterPackPanel::OnOverlayOpened(const std::string& contentType) {
    if (contentType != "PurchaseSuccessOverlay")
        return;
    // Taken off at the first success, so the coins are added once per opening even if the overlay
    // opens again.
    Nav::Overlay()->Opened.Unsubscribe(this, &StarterPackPanel::OnOverlayOpened);
    IsSuccess = true;
    const int coins = GameConfig::Instance().StarterPackCoin;
    PlayerData& player = PlayerData::Instance();
    player.SetCurrencyAmount(player.CurrencyAmount() + static_cast<float>(coins));
    MatchEndPanelController::Instance().UpdateGameOverPanelParams(coins);
}

void StarterPackPanel::OnOverlayClosed(const std::string& contentType) {
    if (contentType == "PurchaseSuccessOverlay")
        ClosePanel();
}

void PSStarterPackPanel::Open(const PanelParams& parameters) {
    // The base opening fills in the plain offer's price and coins, so the calls below must follow
    // it to replace them. The pack has to be found before ShowPack reads it.
    StarterPackPanel::Open(parameters);
    SetStyle(GameConfig::Instance().PSStarterPackStyle);
    _pack = FindPack();
    SetProductPrices(IapController::Instance().GetCatalogueProduct(ProductId()), FallbackPrice(),
                     GameConfig::Instance().PSOfferMultiplier);
    CoinAmountText->SetText(Culture::Invariant().N0(GameConfig::Instance().PSOfferCoin));
    ShowPack();
}

void PSStarterPackPanel::ShowPack() {
    if (PackContent)
        PackContent->SetActive(_pack != nullptr);
    // Without a pack the panel stays open: PackContent is hidden, and the price and coins set in
    // Open remain.
    if (!_pack) {
        Logger.Error("No pack to offer on " + ContentType);
        return;
    }
    const CustomizationItemData* hat = GetPackCustomizationItem(CustomizationTypes::Hat);
    const CustomizationItemData* uniform = GetPackCustomizationItem(CustomizationTypes::Jersey);
    const CustomizationItemData* ball = GetPackCustomizationItem(CustomizationTypes::Ball);
    // The preview takes both ids at once, so with only one of the two it is left as it is.
    if (hat && uniform)
        DressPreviewModel(hat->Id, uniform->Id);
    const auto show = [](const Ref<Image>& image, const CustomizationItemData* item) {
        if (!image)
            return;
        image->Owner().SetActive(item != nullptr);
        if (item)
            image->SetPicture(item->Icon);
    };
    show(BallImage, ball);
    show(HatImage, hat);
    show(UniformImage, uniform);

    const Extensions::HeadlineBonus bonus = Extensions::GetBonus(_pack->SetBonuses);
    // The bonus is a fraction and is shown in percent: 0.25 becomes 25. It is set before the
    // translation of the two lines, whose keys for a term T are "PremiumShop/T1" and
    // "PremiumShop/T2".
    Localization::SetParameter("Bonus", Culture::Current().General(bonus.Value * 100));
    BonusTextUp->SetText(Localization::Translate("PremiumShop/" + bonus.Term + "1"));
    BonusTextDown->SetText(Localization::Translate("PremiumShop/" + bonus.Term + "2"));
}

void PSStarterPackPanel::SetStyle(int style) {
    const Style* found = Styles.TryGetValue(style);
    // An unknown number keeps the style that is active now.
    if (!found)
        return;
    // The old style goes off before the new one comes on, so choosing the same style again leaves
    // it shown.
    if (_activeStyle && _activeStyle->StyleObject)
        _activeStyle->StyleObject->SetActive(false);
    _activeStyle = found;
    if (found->StyleObject)
        found->StyleObject->SetActive(true);
    // Null for a style without a countdown, which UpdateRemainingTime then skips. Otherwise the
    // next OnUpdate of the open panel fills it.
    RemainingTimeText = found->RemainingTimeText;
}

const CustomizationItemData* PSStarterPackPanel::GetPackCustomizationItem(CustomizationTypes type) const {
    if (!_pack)
        return nullptr;
    // The first item of the type wins, and empty entries are skipped. The pack keeps the
    // reference; the caller gets a plain pointer that must not outlive it.
    for (const Ref<CustomizationItemData>& item : _pack->Customizations) {
        if (item && item->ItemType == type)
            return item.Get();
    }
    return nullptr;
}

void PSStarterPackPanel::Buy() {
    // Asks for a connection, where the base class asks the IapController whether it is ready.
    if (InternetConnectionController::HasConnection())
        IapController::Instance().BuyItem(ProductId());
    else
        Nav::Overlay()->Open("NoInternetOverlay");
}

const VipPackData* PSStarterPackPanel::FindPack() const {
    const VipItems* group = PremiumShopController::GetVipItemGroup();
    return group ? group->GetRegionalItem(PlayerData::Instance().PlayerRegion()) : nullptr;
}

// Shown only when the store's catalogue has no entry for ProductId().
float PSStarterPackPanel::FallbackPrice() const {
    return GameConfig::Instance().PSOfferPrice;
}

// Looks the pack up by a fixed id, so the player's region plays no part here, unlike in
// PSStarterPackPanel.
const VipPackData* PSSantaPackPanel::FindPack() const {
    return PackById("velotrix_eq_santa");
}

float PSSantaPackPanel::FallbackPrice() const {
    return GameConfig::Instance().PSSantaOfferPrice;
}

const VipPackData* PSHalloweenPackPanel::FindPack() const {
    return PackById("velotrix_eq_halloween");
}

float PSHalloweenPackPanel::FallbackPrice() const {
    return GameConfig::Instance().PSHalloweenOfferPrice;
}

} // namespace Game
