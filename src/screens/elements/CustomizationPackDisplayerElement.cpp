/*
 * Shows one VIP pack as worn, owned or for sale, and carries out its taps. `Initialize` must come
 * first, since the handlers read `_pack` without a test; `SetView` then derives the whole look
 * from the player's data, and runs again when the current pack changes or a purchase succeeds.
 * Trying on goes through the static `PreviewPack` event, by which the cells clear one another's
 * marks. Buying only starts the store's purchase, and the look follows once the success overlay
 * opens.
 */
#include "screens/elements/CustomizationPackDisplayerElement.h"

#include "data/PlayerData.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Culture.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "framework/CoroutineController.h"
#include "progression/customization/CustomizationController.h"
#include "progression/shop/Extensions.h"
#include "progression/shop/VipPackData.h"
#include "services/purchases/IapController.h"
#include "ui/elements/ButtonElement.h"
#include "ui/navigation/Nav.h"

namespace Game {

using namespace Engine;
using namespace Orvanta;

namespace {

constexpr float BuyDelay = 0.3f; ///< Real seconds for the press to show before the store's sheet covers it.

void ShowButton(const Ref<ButtonElement>& button, bool show) {
    if (button)
        button->SetActive(show, {}, true);
}

void Show(const Ref<SceneObject>& object, bool show) {
    if (object)
        object->SetActive(show);
}

} // namespace

void CustomizationPackDisplayerElement::OnCreate() {
    // The event is static and outlives the cell, so `OnDestroy` has to take the handler off again.
    // The subscription spans the cell's whole life, while those of `OnEnable` last only as long as
    // it is enabled.
    PreviewPack.Subscribe(this, &CustomizationPackDisplayerElement::ResetPreview);
    if (PreviewButton)
        PreviewButton->CustomAction.Subscribe(this, &CustomizationPackDisplayerElement::OnPreviewButtonClicked);
    if (UseButton)
        UseButton->CustomAction.Subscribe(this, &CustomizationPackDisplayerElement::OnUseButtonClicked);
    if (BuyButton)
        BuyButton->CustomAction.Subscribe(this, &CustomizationPackDisplayerElement::OnBuyButtonClicked);
}

void CustomizationPackDisplayerElement::OnDestroy() {
    PreviewPack.Unsubscribe(this, &CustomizationPackDisplayerElement::ResetPreview);
    if (PreviewButton)
        PreviewButton->CustomAction.Unsubscribe(this, &CustomizationPackDisplayerElement::OnPreviewButtonClicked);
    if (UseButton)
        UseButton->CustomAction.Unsubscribe(this, &CustomizationPackDisplayerElement::OnUseButtonClicked);
    if (BuyButton)
        BuyButton->CustomAction.Unsubscribe(this, &CustomizationPackDisplayerElement::OnBuyButtonClicked);
}

void CustomizationPackDisplayerElement::OnEnable() {
    Nav::Overlay()->Opened.Subscribe(this, &CustomizationPackDisplayerElement::OnPurchaseOverlayOpened);
    PlayerData::Stats()["CurrentPack"].Changed.Subscribe(this, &CustomizationPackDisplayerElement::OnSelectionChanged);
}

void CustomizationPackDisplayerElement::OnDisable() {
    Nav::Overlay()->Opened.Unsubscribe(this, &CustomizationPackDisplayerElement::OnPurchaseOverlayOpened);
    PlayerData::Stats()["CurrentPack"].Changed.Unsubscribe(this,
                                                           &CustomizationPackDisplayerElement::OnSelectionChanged);
}

void CustomizationPackDisplayerElement::Initialize(const VipPackData& pack, Ref<ScrollView> scroller) {
    // Only the address is kept, so the pack must outlive the cell.
    _pack = &pack;
    _scroller = scroller;
    SetView();
    if (!PreviewButton || !_scroller)
        return;
    // The preview button receives the pointer when a drag starts on the pack, so all three phases
    // are handed on to the list.
    PreviewButton->Drag.Subscribe(this, [this](const PointerRecord& pointer) {
        if (_scroller)
            _scroller->OnDrag(pointer);
    });
    PreviewButton->BeginDrag.Subscribe(this, [this](const PointerRecord& pointer) {
        if (_scroller)
            _scroller->OnBeginDrag(pointer);
    });
    PreviewButton->EndDrag.Subscribe(this, [this](const PointerRecord& pointer) {
        if (_scroller)
            _scroller->OnEndDrag(pointer);
    });
}

bool CustomizationPackDisplayerElement::IsOwned() const {
    return PlayerData::Instance().UnlockedPacks().Contains(_pack->PackId);
}

bool CustomizationPackDisplayerElement::IsEquipped() const {
    return PlayerData::Instance().CurrentPack() == _pack->PackId;
}

SpritePtr CustomizationPackDisplayerElement::GetBallImage() const {
    // The first ball in the pack wins, and empty entries are passed over.
    for (const Ref<CustomizationItemData>& item : _pack->Customizations) {
        if (item && item->ItemType == CustomizationTypes::Ball)
            return item->Icon;
    }
    return nullptr;
}

void CustomizationPackDisplayerElement::ShowBonus() {
    const Extensions::HeadlineBonus bonus = Extensions::GetBonus(_pack->SetBonuses);
    // The bonus is a fraction shown as a percentage: 0.25 gives 25. The parameter is set before
    // the two translations below, so that they can use it.
    Localization::SetParameter("Bonus", Culture::Current().General(bonus.Value * 100));
    Show(BonusContainer, true);
    // The two halves of the headline are separate terms: a bonus term "X" reads "PremiumShop/X1"
    // above and "PremiumShop/X2" below.
    BonusTextUp->SetText(Localization::Translate("PremiumShop/" + bonus.Term + "1"));
    BonusTextDown->SetText(Localization::Translate("PremiumShop/" + bonus.Term + "2"));
}

void CustomizationPackDisplayerElement::SetView() {
    if (!_pack)
        return;
    // A refresh draws the pictures again only after the list has asked for them once, so
    // `Initialize` does not bring on the slow first drawing.
    if (_picturesShown)
        ShowPictures();
    // Each refresh takes the use button away; only a tap on an owned pack that is not worn brings
    // it back.
    ShowButton(UseButton, false);

    // Worn is tested before owned, because a worn pack that is also owned would otherwise take the
    // second branch and lose its marks.
    if (IsEquipped()) {
        Show(BonusContainer, false);
        Show(OutlineImage, true);
        Show(EquippedImage, true);
        ShowButton(BuyButton, false);
    } else if (IsOwned()) {
        Show(OutlineImage, false);
        ShowBonus();
        Show(EquippedImage, false);
        ShowButton(BuyButton, false);
    } else {
        Show(EquippedImage, false);
        // The store's own price is preferred; the default stands in while the catalogue has no
        // such product. It is written with two decimals in the invariant culture, whatever the
        // player's language.
        const StoreProduct* product = IapController::Instance().GetCatalogueProduct(_pack->PackId);
        const float price = product ? product->Metadata.LocalizedPrice : VipPackData::DefaultPrice();
        PriceText->SetText(Culture::Invariant().N2(price));
        Show(OutlineImage, false);
        ShowBonus();
        ShowButton(BuyButton, true);
    }
}

// Setting the flag lets later calls of `SetView` renew the pictures.
void CustomizationPackDisplayerElement::ShowPictures() {
    _picturesShown = true;
    PackImage->SetPicture(_pack->Thumbnail);
    if (BallImage) {
        const SpritePtr ball = GetBallImage();
        BallImage->SetPicture(ball);
        // A pack without a ball hides the picture's object instead of leaving an empty frame.
        BallImage->Owner().SetActive(ball != nullptr);
    }
}

void CustomizationPackDisplayerElement::OnPreviewButtonClicked() {
    // Raised first, because it runs `ResetPreview` on each subscribed cell, this one included.
    // Marking the cell before the event would wipe its own outline and use button.
    PreviewPack.Raise(*_pack);
    Show(OutlineImage, true);
    if (IsOwned() && !IsEquipped())
        ShowButton(UseButton, true);
}

// The pack is ignored: whichever one is tried on, the cell drops its marks, and the tapped cell
// sets its own again afterwards.
void CustomizationPackDisplayerElement::ResetPreview(const VipPackData& /*pack*/) {
    Show(OutlineImage, false);
    ShowButton(UseButton, false);
}

void CustomizationPackDisplayerElement::OnUseButtonClicked() {
    if (!IsOwned())
        return;
    // Listeners hear of the choice before `UsePack` runs. The look of the cell is not touched
    // here; it follows from the change of "CurrentPack".
    Equipped.Raise(*_pack);
    CustomizationController::Instance()->UsePack(*_pack);
}

void CustomizationPackDisplayerElement::OnBuyButtonClicked() {
    // `WhileAlive` ties the delayed call to the cell, since `Buy` reads members that are gone once
    // the cell is destroyed.
    CoroutineController::DoAfterGivenTime(BuyDelay, WhileAlive(this, [this] { Buy(); }));
}

void CustomizationPackDisplayerElement::Buy() {
    if (IapController::Instance().InitializedAndAvailable())
        IapController::Instance().BuyItem(_pack->PackId);
    else
        Nav::Overlay()->Open("NoInternetOverlay");
}

void CustomizationPackDisplayerElement::OnPurchaseOverlayOpened(const std::string& contentType) {
    // Ownership is read afresh, so it does not matter which pack the purchase was for.
    if (contentType == "PurchaseSuccessOverlay")
        SetView();
}

} // namespace Game
