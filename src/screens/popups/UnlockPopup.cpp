/*
 * Presents the reward of a completed level, either a customization item or coins. `OpenPopup`
 * keeps the parameters, fills the view through `Open` and then plays the entrance. Whether the
 * parameters carry an item decides the picture, the texts and which button shows; coins are paid
 * during opening, while an item is only announced and passed on through `UseClicked`.
 */
#include "screens/popups/UnlockPopup.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "engine/text/Culture.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "match/GameController.h"
#include "screens/params/UnlockPopupParams.h"
#include "screens/popups/RewardEntrance.h"
#include "ui/elements/ButtonElement.h"

namespace Game {
using namespace Engine;
using namespace Orvanta;

bool UnlockPopup::OpenPopup(SharedPopupParams parameters) {
    // `Open` keeps a plain pointer into the parameters, so the shared pointer must hold them for
    // as long as the popup uses them.
    _parameters = parameters;
    ResetAnimation();
    Open(*parameters);
    // If the popup is not open after `Open`, no entrance is started for it.
    if (!IsOpen())
        return true;
    SetCloseButtonVisibility(false);
    _entrance = PlayRewardEntrance(Owner(), *parameters, WhileAlive(this, [this] { FinishOpening(); }));
    return true;
}

void UnlockPopup::Open(const PopupParams& parameters) {
    PopupView::Open(parameters);
    _unlockPopupParams = &parameters.As<UnlockPopupParams>();
    _unlockItemData = _unlockPopupParams->CustomizationItemData;
    _rewardType = _unlockItemData ? RewardType::CustomizationItem : RewardType::Coin;
    // Must come before `HandleView`, which reads the coin text's amount back from the player data.
    PlayerData::Instance().SetCoinReward(_unlockPopupParams->CoinReward);
    HandleView(_rewardType == RewardType::CustomizationItem);
    // Cleared for each opening and before `ClaimReward`, which would otherwise take the coins for
    // paid and return.
    _rewardClaimed = false;
    ShopButton->SetInteractable(true);
    IsSuccess = false;
    if (_rewardType == RewardType::Coin)
        ClaimReward();

    const bool shop = GameConfig::Instance().UnlockPopupShopEnabled;
    ShopButtonObject->SetActive(shop);
    BgObject->SetActive(shop);
    if (ShortBgObject)
        ShortBgObject->SetActive(!shop);
}

void UnlockPopup::HandleView(bool itemReward) {
    // Set before the translation that follows, which fills the parameter into the text.
    Localization::SetParameter("Level", std::to_string(_unlockPopupParams->CompletedLevel));
    TitleText->SetText(Culture::Current().ToUpper(Localization::Translate("InGameTextsFetch/NewLeagueCompletedText")));
    UseButtonText->SetText(Localization::Translate("InGameTextsFetch/UseRewardText"));
    ClaimButtonText->SetText(Localization::Translate("InGameTextsFetch/ClaimRewardText"));
    if (itemReward) {
        RewardImage->SetPicture(_unlockItemData->Icon);
        // The kind's name is part of the term: a kind named Hat looks up
        // "InGameTextsFetch/NewHatRewardText".
        const std::string kind(ToString(_unlockItemData->ItemType));
        RewardInfoText->SetText(Localization::Translate("InGameTextsFetch/New" + kind + "RewardText"));
    } else {
        RewardImage->SetPicture(CoinSprite);
        RewardInfoText->SetText(CoinRewardGet(PlayerData::Instance().CoinReward()));
    }
    UseButton->SetActive(itemReward);
    ClaimButton->SetActive(!itemReward);
}

std::string UnlockPopup::CoinRewardGet(float amount) {
    Localization::SetParameter("REWARD", Culture::Current().N0(amount));
    return Culture::Current().ToUpper(Localization::Translate("InGameTextsFetch/CoinsRewardText"));
}

void UnlockPopup::ClaimReward() {
    // Marks the reward as claimed and tests the old mark in one step, so a second call pays
    // nothing.
    if (std::exchange(_rewardClaimed, true))
        return;
    const float coins = _unlockPopupParams->CoinReward;
    GameController::Instance()->AddCoin(coins);
    PlayerData& player = PlayerData::Instance();
    // `Open` set the pending reward to this same amount, so paying 50 takes it from 50 back to 0.
    player.SetCoinReward(player.CoinReward() - coins);
}

void UnlockPopup::OnUseClicked() {
    UseClicked.Raise(_unlockItemData);
    Close();
}

void UnlockPopup::OnShopClicked() {
    Close();
    // A coin reward has no item to take a kind from, so the shop is asked for hats.
    ShopClicked.Raise(_unlockItemData ? _unlockItemData->ItemType : CustomizationTypes::Hat);
    ShopButton->SetInteractable(false);
}

void UnlockPopup::Close() {
    // Stops the pop if the popup closes before it ends. A custom opening animation leaves an empty
    // tween here, so it is not stopped by this.
    _entrance.Kill();
    PopupView::Close();
}

} // namespace Game
