/*
 * Takes the player from a closed gift box to the prize inside. OpenPopup listens to the video
 * button and shows the box. A watched video, or a direct call, reaches OpenLootbox, which grants
 * the loot and starts the box's animation, and the animation's callback switches the view to the
 * prize. Confirming raises UseClicked and closes the popup. PopupModeSwitch decides what is
 * visible in both states, while two flags record which button has been set pulsing.
 */
#include "screens/popups/LootboxPopup.h"

#include "data/PlayerData.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/panels/IHasCurrencyElement.h"
#include "screens/popups/GiftboxAnimationBehaviour.h"
#include "services/ads/RewardedVideoButtonBehaviour.h"
#include "ui/elements/ButtonElement.h"
#include "ui/elements/CurrencyBehaviour.h"
#include "ui/navigation/LootboxPopupParams.h"
#include "ui/navigation/Nav.h"

namespace Game {
using namespace Engine;
using namespace Orvanta;

const LootboxPopupParams& LootboxPopup::Params() const {
    return Parameters()->As<LootboxPopupParams>();
}

bool LootboxPopup::OpenPopup(SharedPopupParams parameters) {
    // Stored ahead of the base's OpenPopup, because PopupModeSwitch below already reads the record
    // through Params().
    _parameters = parameters;
    (void)Params();
    RewardedVideoButton->VideoFinished.Subscribe(this, &LootboxPopup::RewardedVideoFinished);
    StopPulses();
    RewardedVideoButton->StateChanged.Subscribe(this, &LootboxPopup::OnRewardedVideoButtonStateChanged);
    PopupModeSwitch(LootViewMode::OpenLoot);
    return PopupView::OpenPopup(parameters);
}

void LootboxPopup::ClosePopup() {
    PopupView::ClosePopup();
    RewardedVideoButton->VideoFinished.Unsubscribe(this, &LootboxPopup::RewardedVideoFinished);
    GiftboxAnimation->Hide();
    StopPulses();
    RewardedVideoButton->StateChanged.Unsubscribe(this, &LootboxPopup::OnRewardedVideoButtonStateChanged);
}

// The flags have to fall together with their tweens: OnLootboxClick starts nothing while either is
// set, so one left over would keep the next box from pulsing.
void LootboxPopup::StopPulses() {
    AnimateButton(*RewardedVideoButtonRoot, false);
    AnimateButton(*OpenLootButtonRoot, false);
    _rewardedVideoButtonRootAnimating = false;
    _openLootButtonRootAnimating = false;
}

void LootboxPopup::PopupModeSwitch(LootViewMode mode) {
    const LootboxPopupParams& params = Params();
    const bool claiming = mode == LootViewMode::ClaimLoot;
    if (!claiming) {
        TitleText->SetText(Localization::Translate("Popups/LootboxTitle"));
        GiftboxAnimation->Show();
        Confetti->SetActive(false);
    } else {
        EarnedContentImage->SetPicture(params.Lootable->LootSprite());
        // The prize starts at a tenth of its size and grows to full size in 0.45 seconds; OutBack
        // overshoots a little before it settles.
        EarnedContentImage->Owner().SetLocalScale(Vec3(0.1f));
        _prizeEntrance = Tween::Scale(EarnedContentImage->Owner(), Vec3(1), 0.45f).WithEase(Ease::OutBack);
        // An item builds its title's key from its type, so a type named "Ball" looks up
        // "InGameTextsFetch/NewBallRewardText". Without an item, the loot's own message is
        // followed by the coin text.
        if (const Ref<CustomizationItemData>& item = params.Lootable->CustomizationItem()) {
            TitleText->SetText(
                Localization::Translate("InGameTextsFetch/New" + std::string(ToString(item->ItemType)) + "RewardText"));
            ClaimButtonText->SetText(Localization::Translate("InGameTextsFetch/UseRewardText"));
        } else {
            TitleText->SetText(params.Lootable->LootMessage() + " " +
                               Localization::Translate("InGameTextsFetch/CoinEarnedText"));
            ClaimButtonText->SetText(Localization::Translate("InGameTextsFetch/Okay"));
        }
    }
    EarnedContentImage->Owner().SetActive(claiming);
    ClaimRewardButton->Owner().SetActive(claiming);
    LootboxImage->SetActive(!claiming);
    ClickSurface->SetActive(!claiming);
    // While the box is closed, EnforceAd picks exactly one of the two ways to open it; once
    // claiming, both are hidden.
    OpenWithoutAdContainer->SetActive(!claiming && !params.EnforceAd);
    RewardedVideoContainer->SetActive(!claiming && params.EnforceAd);
    RewardedVideoButton->Owner().SetActive(!claiming && params.EnforceAd);
}

bool LootboxPopup::AnimateButton(SceneObject& root, bool animate) {
    // The old tween is killed and the scale reset first; otherwise a pulse stopped halfway, say at
    // 1.05, would leave the button at that size.
    Tween::KillAll(root);
    root.SetLocalScale(Vec3(1));
    if (animate)
        Tween::Scale(root, Vec3(1.1f, 1.1f, 1), 0.5f).WithEase(Ease::InOutQuad).WithLoops(-1, LoopMode::Yoyo);
    return animate;
}

void LootboxPopup::OnLootboxClick() {
    // A tap on the box does not open it but draws attention to the button that does. A running
    // pulse is left alone, as a restart would make the scale jump back to 1.
    if (_rewardedVideoButtonRootAnimating || _openLootButtonRootAnimating)
        return;
    if (!Params().EnforceAd)
        _openLootButtonRootAnimating = AnimateButton(*OpenLootButtonRoot, true);
    else if (RewardedVideoButton->IsClickable())
        _rewardedVideoButtonRootAnimating = AnimateButton(*RewardedVideoButtonRoot, true);
}

void LootboxPopup::OnRewardedVideoButtonStateChanged(bool clickable) {
    // The flag stays set while the button is not clickable, so the pulse pauses and resumes once a
    // video can be watched again.
    if (_rewardedVideoButtonRootAnimating)
        AnimateButton(*RewardedVideoButtonRoot, clickable);
}

void LootboxPopup::RewardedVideoFinished(RewardedVideoResult result) {
    if (result == RewardedVideoResult::Watched)
        OpenLootbox();
}

void LootboxPopup::OpenLootbox() {
    PlayerData& player = PlayerData::Instance();
    if (!player.OpenedFirstLootbox())
        player.SetOpenedFirstLootbox(true);
    // Granted before the animation starts, so the prize does not depend on the callback below
    // being reached.
    Params().Lootable->Loot();
    // The ways to open the box go at once, since another call during the animation would loot
    // again.
    RewardedVideoContainer->SetActive(false);
    OpenWithoutAdContainer->SetActive(false);
    ClickSurface->SetActive(false);
    GiftboxAnimation->StartAnimation(WhileAlive(this, [this] {
        PopupModeSwitch(LootViewMode::ClaimLoot);
        Confetti->SetActive(true);
        // The coin counter of the panel is brought up to date only now, as the prize appears.
        // Panels without such a counter are passed over.
        const Ref<ContentBase> panel = Nav::Panel()->ActiveView();
        if (const auto* counter = dynamic_cast<const IHasCurrencyElement*>(panel.Get()))
            if (const Ref<CurrencyBehaviour> currency = counter->GetCurrencyElement())
                currency->UpdateCurrency(PlayerData::Instance().CurrencyAmount());
    }));
}

void LootboxPopup::OnConfirmButtonClicked() {
    // Raised for coins as well, with an empty reference, so listeners have to check what they
    // receive.
    UseClicked.Raise(Params().Lootable->CustomizationItem());
    ClosePopup();
}

SpritePtr LootboxPopup::GetLootboxSprite(LootGrade grade) const {
    const auto found = BoxSprites.find(grade);
    return found == BoxSprites.end() ? nullptr : found->second;
}

} // namespace Game
