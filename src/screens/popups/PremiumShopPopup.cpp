/*
 * Fills and runs the coin shop. Opening takes the saved coin display and the current balance as
 * baselines, listens for balance, purchase and overlay events, and lays out the offer and the coin
 * products from the opening's record. A purchase goes to the store by product id, and its effects
 * come back through those events rather than as a return value. `_packRegional` links the offer's
 * parts: while it is null there is no offer to show, and Open shortens the sheet to match.
 */
#include "screens/popups/PremiumShopPopup.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Culture.h"
#include "engine/text/Localization.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "progression/shop/Extensions.h"
#include "progression/shop/PremiumShopController.h"
#include "screens/elements/Banner.h"
#include "screens/elements/ProductDisplayerElement.h"
#include "services/purchases/IapController.h"
#include "ui/elements/ButtonElement.h"
#include "ui/elements/DynamicCurrencyBehaviour.h"
#include "ui/localisation/FontSize.h"
#include "ui/navigation/Nav.h"

namespace Game {
using namespace Engine;
using namespace Orvanta;

namespace {

constexpr int ValueFontSize = 56; ///< The number on the value badge, larger than the words beside it.

} // namespace

void PremiumShopPopup::OnCreate() {
    // Measured once, before an opening changes it. Open subtracts from this value, so a sheet of
    // 1000 with an OfferRoom of 300 is 700 at each opening without an offer, not 700 and then 400.
    if (Sheet)
        _sheetHeight = Sheet->SizeDelta().y;
    if (SpecialOfferButton)
        SpecialOfferButton->Clicked.Subscribe(this, &PremiumShopPopup::OnAttemptToBuySpecialOffer);
    for (const Ref<PurchaseProductDisplayerElement>& displayer : CoinProductDisplayers)
        displayer->AttemptToBuy.Subscribe(this, &PremiumShopPopup::OnAttemptToBuyProduct);
}

void PremiumShopPopup::OnDestroy() {
    if (SpecialOfferButton)
        SpecialOfferButton->Clicked.Unsubscribe(this, &PremiumShopPopup::OnAttemptToBuySpecialOffer);
    for (const Ref<PurchaseProductDisplayerElement>& displayer : CoinProductDisplayers) {
        if (displayer)
            displayer->AttemptToBuy.Unsubscribe(this, &PremiumShopPopup::OnAttemptToBuyProduct);
    }
    // Covers a popup that is destroyed while open, without a Close to drop these listeners.
    Unsubscribe();
}

bool PremiumShopPopup::OpenPopup(SharedPopupParams parameters) {
    ToggleBanner(false);
    return PopupView::OpenPopup(std::move(parameters));
}

void PremiumShopPopup::Open(const PopupParams& parameters) {
    PopupView::Open(parameters);
    PlayerData& player = PlayerData::Instance();
    CurrencyElement->SetCurrency(player.PremiumShopDisplayCoins());
    CurrencyElement->UpdateCurrency(player.PremiumShopDisplayCoins(), player.PremiumShopDisplayCoins());
    // Both baselines are read before the listener is added, as OnCurrencyChanged works out each
    // gain from them.
    _initialPremiumDisplayCoins = player.PremiumShopDisplayCoins();
    _initialGameCurrencyAmount = player.CurrencyAmount();

    // Cleared first, so that opening again without a Close still leaves one listener for each
    // event.
    Unsubscribe();
    PlayerData::Stats()["CurrencyAmount"].Changed.Subscribe(this, &PremiumShopPopup::OnCurrencyChanged);
    Nav::Overlay()->Opened.Subscribe(this, &PremiumShopPopup::OnOverlayOpened);

    // Kept in a field because the offer's button reads the pack after Open has returned.
    _params = parameters.As<PremiumShopPopupParams>();
    // Reset so that an opening without an offer does not go on with the previous pack.
    _packRegional = nullptr;
    if (_params.EquipmentPack)
        ShowOffer(*_params.EquipmentPack);
    // An offer whose pack cannot be found has nothing to show.
    PackContainer->SetActive(_packRegional != nullptr);
    if (Sheet)
        Sheet->SetSizeDelta({Sheet->SizeDelta().x, _sheetHeight - (_packRegional ? 0.0f : OfferRoom)});

    const std::vector<PremiumProduct>& products = _params.CoinProducts;
    if (CoinProductsContainer)
        CoinProductsContainer->SetActive(!products.empty());
    // With four displayers and three products, the fourth displayer is hidden and not initialized.
    // Products beyond the last displayer are not shown.
    for (std::size_t index = 0; index < CoinProductDisplayers.size(); ++index) {
        const bool shown = index < products.size();
        CoinProductDisplayers[index]->Owner().SetActive(shown);
        if (shown)
            CoinProductDisplayers[index]->Initialize(products[index]);
    }

    // Called once directly to set the starting state, as the event below only reports later
    // changes.
    OnPurchasedContentValueChanged();
    PlayerData::Stats()["PurchasedContent"].Changed.Subscribe(this, &PremiumShopPopup::OnPurchasedContentValueChanged);
}

void PremiumShopPopup::ShowOffer(const PremiumPurchaseProductPack& offer) {
    // Both early returns in this method leave `_packRegional` null, which Open takes to mean that
    // there is no offer.
    const VipItems* group = PremiumShopController::GetVipItemGroup();
    if (!group)
        return;
    const std::string* packId = GameConfig::Instance().OfferIdToPackIdDictionary.TryGetValue(offer.id);
    // An offer with an entry in the dictionary uses exactly that pack and does not fall back to
    // the region's when the id is unknown. Only an offer without an entry goes by the player's
    // region.
    _packRegional =
        packId ? group->GetVipItemById(*packId) : group->GetRegionalItem(PlayerData::Instance().PlayerRegion());
    if (!_packRegional)
        return;

    PremiumPurchaseProductPack pack = offer;
    const PremiumProduct* coins = pack.GetProduct("Coin");
    // A pack without a coin product shows 0.
    CoinAmountText->SetText(Culture::Invariant().N0(coins ? coins->Metadata.amount : 0));
    const Extensions::HeadlineBonus bonus = Extensions::GetBonus(_packRegional->SetBonuses);
    // The bonus is held as a fraction, so 0.15 is shown as 15. The parameter has to be set before
    // the two texts that follow are translated.
    Localization::SetParameter("Bonus", Culture::Current().General(bonus.Value * 100));
    BonusTextUp->SetText(Localization::Translate("PremiumShop/" + bonus.Term + "1"));
    BonusTextDown->SetText(Localization::Translate("PremiumShop/" + bonus.Term + "2"));
    const CustomizationItemData* ball = GetPackCustomizationItem(CustomizationTypes::Ball);
    // Switched both ways, so a pack without a ball does not show the picture of an earlier one.
    BallImage->Owner().SetActive(ball != nullptr);
    if (ball)
        BallImage->SetPicture(ball->Icon);
    ThumbnailImage->SetPicture(_packRegional->Thumbnail);
    SpecialOfferPriceText->SetText(Culture::Invariant().N2(offer.price));

    // The badge shows one less than the multiplier: 5 gives 4.
    Localization::SetParameter("value",
                               Extensions::FontSize(GameConfig::Instance().PSOfferMultiplier - 1, ValueFontSize));
    Localization::SetParameter("mode", Extensions::FontSize("X", ValueFontSize));
    ValueTextUp->SetText(Localization::Translate("PremiumShop/OfferValue1"));
    ValueTextDown->SetText(Localization::Translate("PremiumShop/OfferValue2"));
}

void PremiumShopPopup::Close() {
    // Without this check, a repeated call would run OnClosed again.
    if (!IsOpen())
        return;
    PopupView::Close();
    Unsubscribe();
    OnClosed();
}

void PremiumShopPopup::Unsubscribe() {
    // Open calls this before it has subscribed to anything, so removing a listener that is not
    // there has to remain harmless.
    PlayerData::Stats()["CurrencyAmount"].Changed.Unsubscribe(this, &PremiumShopPopup::OnCurrencyChanged);
    PlayerData::Stats()["PurchasedContent"].Changed.Unsubscribe(this,
                                                                &PremiumShopPopup::OnPurchasedContentValueChanged);
    Nav::Overlay()->Opened.Unsubscribe(this, &PremiumShopPopup::OnOverlayOpened);
}

void PremiumShopPopup::OnCurrencyChanged() {
    PlayerData& player = PlayerData::Instance();
    // The change in balance is carried over to the shop's own count. With 200 shown and a balance
    // going from 1000 to 1050, the display becomes 250; a later fall to 1030 is measured from 1050
    // and gives 230.
    const float display = _initialPremiumDisplayCoins + (player.CurrencyAmount() - _initialGameCurrencyAmount);
    CurrencyElement->UpdateCurrency(_initialPremiumDisplayCoins, display);
    _initialPremiumDisplayCoins = display;
    // Saved at each change, so that the next opening starts from the number last shown.
    player.SetPremiumShopDisplayCoins(display);
    // The next change counts from the balance as it is now.
    _initialGameCurrencyAmount = player.CurrencyAmount();
}

void PremiumShopPopup::OnPurchasedContentValueChanged() {
    if (BottomBenefitContainer)
        BottomBenefitContainer->SetActive(!PlayerData::Instance().PurchasedContent());
}

void PremiumShopPopup::OnAttemptToBuyProduct(const std::string& productId) {
    IapController& store = IapController::Instance();
    if (store.InitializedAndAvailable())
        store.BuyItem(productId);
    else
        Nav::Overlay()->Open("NoInternetOverlay");
}

void PremiumShopPopup::OnAttemptToBuySpecialOffer() {
    if (_params.EquipmentPack)
        OnAttemptToBuyProduct(_params.EquipmentPack->id);
}

void PremiumShopPopup::OnOverlayOpened(const std::string& contentType) {
    // The overlay's name does not tell what was bought, so the player's unlocked packs decide
    // whether the offer goes.
    if (contentType == "PurchaseSuccessOverlay" && _packRegional &&
        PlayerData::Instance().UnlockedPacks().Contains(_packRegional->PackId))
        PackContainer->SetActive(false);
}

const CustomizationItemData* PremiumShopPopup::GetPackCustomizationItem(CustomizationTypes type) const {
    if (!_packRegional)
        return nullptr;
    // Empty entries are skipped. The caller does not own the returned pointer; the pack's list
    // holds the item.
    for (const Ref<CustomizationItemData>& item : _packRegional->Customizations) {
        if (item && item->ItemType == type)
            return item.Get();
    }
    return nullptr;
}

} // namespace Game
