/*
 * Runs a shop cell whose item can be bought with coins or claimed by a video. The toggles set its
 * look by `RequirementType`, and showing the video button also subscribes to its result. Both ways
 * of getting the item end alike: it is acquired, `ToggleContainers` gives the cell its owned look,
 * and only then does the base class raise the event. `Dress` tints the background by tier and
 * names the controls after the cell.
 */
#include "screens/elements/FullPurchaseCustomizationItem.h"

#include "engine/scene/SceneObject.h"
#include "engine/text/Culture.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "framework/OrvLog.h"
#include "screens/params/NotEnoughCoinsPopupParams.h"
#include "services/ads/RewardedButtonWithFillElement.h"
#include "ui/elements/ButtonElement.h"
#include "ui/navigation/Nav.h"

namespace Game {

using namespace Engine;
using namespace Orvanta;

namespace {

const OrvLog Log{"FullPurchaseCustomizationItem", DebugLevels::Debug};

void Show(const Ref<SceneObject>& object, bool state) {
    if (object)
        object->SetActive(state);
}

} // namespace

void FullPurchaseCustomizationItem::ToggleSelectedContainer(bool state) {
    Show(SelectedContainer, state);
}

void FullPurchaseCustomizationItem::ToggleEquippedIconObject(bool state) {
    Show(EquippedIcon, state);
}

void FullPurchaseCustomizationItem::ToggleEquipContainer(bool state) {
    Show(EquipContainer, state);
}

void FullPurchaseCustomizationItem::ToggleLockContainer(bool state) {
    if (LockImage)
        LockImage->Owner().SetActive(state);
    // The level's name shows only for a locked item that a level opens; any other locked item
    // keeps the plain lock picture.
    if (LevelLock) {
        // A level that can never be reached is not worth naming.
        const bool named = state && RequirementType == RequirementType::Level;
        LevelLock->SetActive(named);
        if (named && LevelText) {
            Localization::SetParameter("Level", std::to_string(Level));
            LevelText->SetText(Localization::Translate("InGameTextsFetch/NewRequirementText"));
        }
    }
    // This container belongs to progress items alone, and is forced off for the rest even when
    // `state` is true.
    if (RequirementType == RequirementType::NewProgressSystem)
        Show(LockedContainer, state);
    else
        Show(LockedContainer, false);
}

void FullPurchaseCustomizationItem::ToggleBuyContainer(bool state) {
    Show(BuyContainer, state);
    if (!PriceText)
        return;
    // The price is written even while the container is being hidden, so it is ready when that
    // shows again.
    PriceText->SetText(Culture::Current().N0(Cost));
    // The button grows with its price at once, not a frame later.
    if (BuyButton)
        Layout::Rebuild(BuyButton->Owner());
}

void FullPurchaseCustomizationItem::ToggleAdContainer(bool state) {
    if (!AdContainer)
        return;
    AdContainer->Owner().SetActive(state);
    // Never twice, so that a video pays once.
    AdContainer->VideoFinished.Unsubscribe(this, &FullPurchaseCustomizationItem::OnVideoFinished);
    if (!state)
        return;
    AdContainer->VideoFinished.Subscribe(this, &FullPurchaseCustomizationItem::OnVideoFinished);
    // The reason tells a claimed progress item from a cosmetic one. For other requirement types
    // the reason stays as it was.
    if (RequirementType == RequirementType::NewProgressSystem)
        AdContainer->SetRewardedReason(ProgressClaimReason);
    else if (RequirementType == RequirementType::Ad)
        AdContainer->SetRewardedReason(CosmeticClaimReason);
}

void FullPurchaseCustomizationItem::OnVideoFinished(RewardedVideoResult result) {
    // A video that was skipped or failed gives nothing, and the button stays for another try.
    if (result != RewardedVideoResult::Watched) {
        Log.Debug("The video was not watched to the end.");
        return;
    }
    // Taken off before the item is given, so that a further result from the same button cannot
    // give it again.
    AdContainer->VideoFinished.Unsubscribe(this, &FullPurchaseCustomizationItem::OnVideoFinished);
    OnVideoWatched();
}

void FullPurchaseCustomizationItem::OnVideoWatched() {
    // The item is owned before the look changes, and the event comes last, so its listeners see
    // both done.
    Acquire();
    ToggleContainers();
    CustomizationBaseElement::OnVideoWatched();
}

void FullPurchaseCustomizationItem::OnBuyClicked() {
    if (Unlocked)
        return; // nothing to sell; the button does not show then
    if (!PayAndAcquire()) {
        // The popup is given the full cost, not the missing part. Nothing has been taken, and
        // `CanontBuy` is raised instead of `Bought`.
        Nav::Popup()->Register(NotEnoughCoinsPopupParams(Cost));
        CannotBuyItem();
        return;
    }
    ToggleContainers();
    CustomizationBaseElement::OnBuyClicked();
}

void FullPurchaseCustomizationItem::ToggleContainers() {
    ShowOwned();
    // Hides the video button and drops its subscription too, so an item bought with coins can no
    // longer be claimed by a video.
    ToggleAdContainer(false);
}

void FullPurchaseCustomizationItem::Dress(const std::string& cellName) {
    if (Background && ItemData && !TierTints.empty()) {
        // Tiers beyond the list share its last tint: with four tints, tier 6 uses index 3. The
        // test for an empty list matters, since `size() - 1` would wrap round to a huge index.
        const auto tier = std::min(static_cast<std::size_t>(ItemData->Tier), TierTints.size() - 1);
        Background->SetTint(TierTints[tier]);
    }
    // The controls take their names from the cell's: "Hat3" gives "BuyHat3", "EquipHat3" and
    // "WatchHat3".
    if (BuyButton)
        BuyButton->Owner().SetName("Buy" + cellName);
    if (EquipContainer)
        EquipContainer->SetName("Equip" + cellName);
    if (AdContainer)
        AdContainer->Owner().SetName("Watch" + cellName);
}

void FullPurchaseCustomizationItem::OnDestroy() {
    // The cell can be destroyed while its video button is still subscribed, and the handler must
    // not be called after that.
    if (AdContainer)
        AdContainer->VideoFinished.Unsubscribe(this, &FullPurchaseCustomizationItem::OnVideoFinished);
}

} // namespace Game
