/*
 * Offers one item against a rewarded video. Opening shows its sprite with the offer's buttons; a
 * watched video loots the item and swaps those buttons for the confirm button, which raises
 * `UseClicked` and closes. Closing by either button or through `ClosePopupNow` goes through
 * `Close`, which enters the item in the player's completed list.
 */
#include "screens/popups/RewardAdPopup.h"

#include "data/PlayerData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "framework/ObservableList.h"
#include "progression/lootboxes/Lootable.h"
#include "screens/params/RewardAdPopupParams.h"
#include "services/ads/RewardedButtonWithFillElement.h"

namespace Game {
using namespace Engine;
using namespace Orvanta;

void RewardAdPopup::Open(const PopupParams& parameters) {
    PopupView::Open(parameters);
    ActivateButtons(true);
    _item = parameters.As<RewardAdPopupParams>().ItemData;
    ItemImage->SetPicture(_item->LootSprite());
    // Dropping an earlier subscription first leaves one handler, so one video cannot loot the item
    // twice.
    RewardedButtonElement->VideoFinished.Unsubscribe(this, &RewardAdPopup::OnVideoFinished);
    RewardedButtonElement->VideoFinished.Subscribe(this, &RewardAdPopup::OnVideoFinished);
}

void RewardAdPopup::ActivateButtons(bool offer) {
    RewardedButtonElement->Owner().SetActive(offer);
    LoseButton->SetActive(offer);
    ConfirmButton->SetActive(!offer);
    if (OfferText)
        OfferText->SetActive(offer);
}

void RewardAdPopup::OnVideoFinished(RewardedVideoResult result) {
    // With another result the offer and the subscription stay, so the player can try again.
    if (result != RewardedVideoResult::Watched)
        return;
    _item->Loot();
    ActivateButtons(false);
    RewardedButtonElement->VideoFinished.Unsubscribe(this, &RewardAdPopup::OnVideoFinished);
}

void RewardAdPopup::OnConfirm() {
    UseClicked.Raise(_item->CustomizationItem());
    Close();
}

void RewardAdPopup::Close() {
    // A popup that is already closed must not record its item again.
    if (!IsOpen())
        return;
    if (_item && _item->CustomizationItem()) {
        ObservableList<ItemData>& completed = PlayerData::Instance().ProgressCompletedItems();
        // The list is searched for an equal `ItemData` first, so an item offered twice is entered
        // once.
        if (const ItemData item(*_item->CustomizationItem()); !completed.Contains(item))
            completed.Add(item);
    }
    RewardedButtonElement->VideoFinished.Unsubscribe(this, &RewardAdPopup::OnVideoFinished);
    PopupView::Close();
}

void RewardAdPopup::ClosePopupNow() {
    Close();
    PopupView::ClosePopupNow();
}

} // namespace Game
