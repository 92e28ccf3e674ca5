/*
 * Serves a player who is short of coins with two popups. The base one offers a rewarded video,
 * counted against a daily limit. The second adds a coin pack matched to the missing amount and
 * follows its purchase: it waits for the store's result, then for the notice to close, and then
 * closes itself. Listeners are removed before they are added and again on closing, so that
 * reopening or tapping twice does not make one event count double.
 */
#include "screens/popups/NotEnoughCoinsPopup.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Culture.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "match/GameController.h"
#include "progression/shop/PremiumShopController.h"
#include "screens/elements/HourlyRewardElement.h"
#include "screens/params/NotEnoughCoinsPopupParams.h"
#include "services/ads/RewardedVideoButtonBehaviour.h"
#include "ui/navigation/Nav.h"

#include <fmt/format.h>

namespace Game {
using namespace Engine;
using namespace Orvanta;

void NotEnoughCoinsPopup::Open(const PopupParams& parameters) {
    ShowVideoOffer();
    PopupView::Open(parameters);
}

void NotEnoughCoinsPopup::ShowVideoOffer() {
    StopListeningToVideo();
    RewardedVideoButton->VideoFinished.Subscribe(this, &NotEnoughCoinsPopup::OnRewardedVideoFinished);
    // With a limit of 3, the offer shows while 0, 1 or 2 have been used and is hidden from 3 on.
    RewardedCoinsContainer->SetActive(PlayerData::Instance().UsedDailyFreeCount() <
                                      GameConfig::Instance().PSDailyFreeCoinCount);
    // Set before the two texts are translated, so that they can contain the amount.
    Localization::SetParameter("coins", Culture::Invariant().N0(PremiumRewardCoins()));
    GetRewardedCoinsFirst->SetText(Localization::Translate("Popups/GetFirstPart"));
    GetRewardedCoinsSecond->SetText(Localization::Translate("Popups/GetSecondPart"));
}

void NotEnoughCoinsPopup::OnRewardedVideoFinished(RewardedVideoResult result) {
    // Any other result leaves the offer and its listener in place, so the player can try again.
    if (result != RewardedVideoResult::Watched)
        return;
    // Letting go before the reward limits an opening to one paid video; the offer is only set up
    // again by the next opening.
    StopListeningToVideo();
    RewardedCoinsContainer->SetActive(false);
    PlayerData& player = PlayerData::Instance();
    player.SetUsedDailyFreeCount(player.UsedDailyFreeCount() + 1);
    if (const Ref<GameController> game = GameController::TryInstance())
        game->AddCoin(PremiumRewardCoins());
}

void NotEnoughCoinsPopup::Close() {
    if (!IsOpen())
        return;
    PopupView::Close();
    StopListeningToVideo();
}

void NotEnoughCoinsPopup::StopListeningToVideo() {
    RewardedVideoButton->VideoFinished.Unsubscribe(this, &NotEnoughCoinsPopup::OnRewardedVideoFinished);
}

void AlternativeNotEnoughCoinsPopup::Open(const PopupParams& parameters) {
    const auto& request = parameters.As<NotEnoughCoinsPopupParams>();
    // Rounding the balance down keeps the gap from coming out too small: a price of 500 against
    // 120.7 coins gives 500 - 120 = 380, where 379.3 are missing.
    const int missing = request.Price - Math::FloorToInt(PlayerData::Instance().CurrencyAmount());
    const Ref<PremiumShopController> shop = PremiumShopController::TryInstance();
    // Assigned in either case, so that a pack from an earlier opening is not kept when there is no
    // shop.
    _product = shop ? shop->GetNextCoinProductForCoinAmount(missing) : std::nullopt;

    ShowVideoOffer();
    // Without coin products there is nothing to sell.
    ProductDisplay->SetActive(_product.has_value());
    if (_product) {
        Localization::SetParameter(
            "amount", fmt::format("<size=55>{}</size>", Culture::Invariant().N0(_product->Metadata.amount)));
        // Without a sprite of its own, the pack leaves the picture already in the view.
        if (_product->ProductSprite)
            CoinImageView->SetPicture(_product->ProductSprite);
        CoinAmountText->SetText(Localization::Translate("InGameTextsFetch/BuyDesignatedCoins"));
        // The store's localized price is preferred; the product's own price is used when the
        // catalogue does not have the item.
        const StoreProduct* stored = IapController::Instance().GetCatalogueProduct(_product->Metadata.id);
        PriceText->SetText(Culture::Invariant().N2(stored ? stored->Metadata.LocalizedPrice : _product->Price));
    }
    // The video offer is already shown, before the product, so the base's Open would only show it again.
    PopupView::Open(parameters); // NOLINT(bugprone-parent-virtual-call)
}

void AlternativeNotEnoughCoinsPopup::Close() {
    if (!IsOpen())
        return;
    // Undone here because the base's Close knows only of the video listener.
    ListenToPurchase(false);
    Nav::Overlay()->Closed.Unsubscribe(this, &AlternativeNotEnoughCoinsPopup::OnOverlayClosed);
    NotEnoughCoinsPopup::Close();
}

void AlternativeNotEnoughCoinsPopup::OnBuyButtonClicked() {
    IapController& store = IapController::Instance();
    if (!_product)
        return;
    if (!store.InitializedAndAvailable()) {
        Nav::Overlay()->Open("NoInternetOverlay");
        return;
    }
    // Before the purchase starts, as one that fails at once reports it from inside.
    ListenToPurchase(true);
    store.BuyItem(_product->Metadata.id);
}

void AlternativeNotEnoughCoinsPopup::ListenToPurchase(bool listen) {
    // Both go first, so repeated taps on the buy button leave one listener of each kind. The
    // events are static, so a listener left behind would also hear purchases begun elsewhere.
    IapController::PurchaseItemSuccessful.Unsubscribe(this, &AlternativeNotEnoughCoinsPopup::PurchaseItemSuccessful);
    IapController::PurchaseItemFailed.Unsubscribe(this, &AlternativeNotEnoughCoinsPopup::PurchaseItemFailed);
    if (!listen)
        return;
    IapController::PurchaseItemSuccessful.Subscribe(this, &AlternativeNotEnoughCoinsPopup::PurchaseItemSuccessful);
    IapController::PurchaseItemFailed.Subscribe(this, &AlternativeNotEnoughCoinsPopup::PurchaseItemFailed);
}

// The coins themselves come from the premium shop; the popup closes once the player has seen the notice.
void AlternativeNotEnoughCoinsPopup::PurchaseItemSuccessful(const IapController::LocalProduct& /*product*/,
                                                            bool /*userInitiated*/) {
    // One result ends the wait for the store; from here the overlay's Closed event decides when
    // the popup goes.
    ListenToPurchase(false);
    Nav::Overlay()->Closed.Unsubscribe(this, &AlternativeNotEnoughCoinsPopup::OnOverlayClosed);
    Nav::Overlay()->Closed.Subscribe(this, &AlternativeNotEnoughCoinsPopup::OnOverlayClosed);
}

void AlternativeNotEnoughCoinsPopup::PurchaseItemFailed(const IapProduct& /*product*/,
                                                        IapController::FailureReason /*reason*/,
                                                        bool /*userInitiated*/) {
    // Only the listeners go. The popup stays open and keeps its product, so the player can try the
    // purchase again.
    ListenToPurchase(false);
}

void AlternativeNotEnoughCoinsPopup::OnOverlayClosed(const std::string& contentType) {
    // The purchase's own please-wait gives way to the notice, which is the one to wait for.
    if (contentType == "LoadingOverlay")
        return;
    // The first overlay to close, other than the loading one, ends the wait, whether or not the
    // popup can be closed below.
    Nav::Overlay()->Closed.Unsubscribe(this, &AlternativeNotEnoughCoinsPopup::OnOverlayClosed);
    // Nav closes whichever popup is active, so this one must still be in front; otherwise another
    // popup would be closed in its place.
    if (IsOpen() && Nav::Popup()->ActivePopupView().Get() == this)
        Nav::Popup()->Close();
}

} // namespace Game
