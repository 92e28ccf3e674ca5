/*
 * Pays out the shop's free coins and keeps the cell, its countdown and the shop badge in step with
 * the cooldown. Whether the reward is ready is asked of PremiumShopController, and its static
 * event makes the cell and the badge refresh. Both kinds of claim end in GiveReward, which saves
 * the new cooldown end, schedules the push and adds the coins. The countdown reads that saved end
 * from PlayerData every frame.
 */
#include "screens/elements/HourlyRewardElement.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Culture.h"
#include "engine/text/Localization.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "framework/NumberExtensions.h"
#include "framework/TimeUtility.h"
#include "match/GameController.h"
#include "progression/shop/PremiumShopController.h"
#include "progression/upgrades/UpgradeCalculations.h"
#include "progression/upgrades/UpgradeController.h"
#include "services/ads/RewardedVideoButtonBehaviour.h"
#include "services/push/PushNotificationController.h"
#include "ui/elements/ButtonElement.h"

namespace Game {
using namespace Engine;
using namespace Orvanta;

namespace {

constexpr const char* ButtonKey = "HourlyReward";

// Without a shop controller the reward counts as not ready, so the cell falls back to the
// countdown and the badge stays off.
bool IsRewardActive() {
    const Ref<PremiumShopController> shop = PremiumShopController::TryInstance();
    return shop && shop->IsRewardActive();
}

} // namespace

// The label and the payout both call this, so they share one formula: the configured amount,
// raised by the income level, then bounded.
float PremiumRewardCoins() {
    return NumberExtensions::BoundedCoins(
        UpgradeCalculations::ApplyIncomeUpgrade(static_cast<float>(GameConfig::Instance().PremiumRewardedCoinAmount),
                                                UpgradeController::GetPlayerUpgrades().IncomeLevel));
}

// Button subscriptions last from creation to destruction, while the static shop event is followed
// only between OnEnable and OnDisable.
void HourlyRewardElement::OnCreate() {
    AdRewardedButton->VideoFinished.Subscribe(this, &HourlyRewardElement::OnRewardedVideoFinished);
    ClaimButton->Clicked.Subscribe(this, &HourlyRewardElement::OnRewardClaimed);
}

void HourlyRewardElement::OnDestroy() {
    // Either button may already be gone when this component is destroyed.
    if (AdRewardedButton)
        AdRewardedButton->VideoFinished.Unsubscribe(this, &HourlyRewardElement::OnRewardedVideoFinished);
    if (ClaimButton)
        ClaimButton->Clicked.Unsubscribe(this, &HourlyRewardElement::OnRewardClaimed);
}

void HourlyRewardElement::OnEnable() {
    // The event is not heard while disabled, so the layout has to be caught up here.
    SetLayout();
    RewardText->SetText(Culture::Invariant().N0(PremiumRewardCoins()));
    // The new text can change the width of the row, so the rebuild comes after it.
    Layout::Rebuild(CurrencyElementRect->Owner());
    PremiumShopController::RewardActiveStatusChanged.Subscribe(this, &HourlyRewardElement::OnRewardActiveStatusChanged);
}

void HourlyRewardElement::OnDisable() {
    PremiumShopController::RewardActiveStatusChanged.Unsubscribe(this,
                                                                 &HourlyRewardElement::OnRewardActiveStatusChanged);
}

void HourlyRewardElement::SetLayout() {
    if (IsRewardActive()) {
        ClaimButton->SetActive(true, ButtonKey, false);
        MoveRewardTo(CurrencyElementClaimPosition);
        AdButton->SetActive(false, ButtonKey, false);
        RemainingTimeObject->SetActive(false);
        return;
    }
    // With a daily count of 3 the video button shows at 0, 1 and 2 claims and goes away at 3. The
    // free claim above does not look at this count.
    const bool videoLeft = PlayerData::Instance().RewardAdClaimCount() < GameConfig::Instance().PSDailyRewardCount;
    AdButton->SetActive(videoLeft, ButtonKey, false);
    RemainingTimeObject->SetActive(true);
    MoveRewardTo(videoLeft ? CurrencyElementAdPosition : CurrencyElementWithoutButtonPosition);
    ClaimButton->SetActive(false, ButtonKey, false);
}

void HourlyRewardElement::MoveRewardTo(const Ref<AnchoredRect>& place) {
    // A place that is not assigned leaves the coins where they are.
    if (!place || !CurrencyElementRect)
        return;
    CurrencyElementRect->SetAnchors(place->AnchorMin(), place->AnchorMax());
    CurrencyElementRect->SetAnchoredPosition(place->AnchoredPosition());
}

void HourlyRewardElement::OnRewardedVideoFinished(RewardedVideoResult result) {
    // Any other result changes nothing: no coins, no count and no new cooldown.
    if (result == RewardedVideoResult::Watched)
        GiveReward(true);
}

void HourlyRewardElement::GiveReward(bool isAdReward) {
    PlayerData& player = PlayerData::Instance();
    // Counted before SetLayout below, so that the last video of the day already hides its button.
    // A free claim does not use up a video.
    if (isAdReward)
        player.SetRewardAdClaimCount(player.RewardAdClaimCount() + 1);
    // One value serves both the saved end and the push, so the two agree on when the coins are
    // ready.
    const TimeSpan cooldown = GameConfig::Instance().PremiumRewardedCooldown();
    player.SetRewardCooldownEndDate(DateTime::UtcNow() + cooldown);
    PushNotificationController::Instance().SendNotification(NotificationKey, cooldown);
    SetLayout();
    if (const Ref<GameController> game = GameController::TryInstance())
        game->AddCoin(PremiumRewardCoins());
}

void HourlyRewardRemainingTimeElement::OnUpdate() {
    const TimeSpan left = PlayerData::Instance().RewardCooldownEndDate() - DateTime::UtcNow();
    // The translated text takes its time from this parameter, so it must be set before Translate.
    Localization::SetParameter("time", TimeUtility::ToFormattedString(left));
    RemainingTimeText->SetText(Localization::Translate("PremiumShop/RewardIn"));
}

bool PremiumShopNotificationElement::CheckCondition() {
    return IsRewardActive();
}

void PremiumShopNotificationElement::OnEnable() {
    PremiumShopController::RewardActiveStatusChanged.Subscribe(
        this, &PremiumShopNotificationElement::OnRewardActiveStatusChanged);
    SetActive(CheckCondition(), Key());
}

void PremiumShopNotificationElement::OnDisable() {
    PremiumShopController::RewardActiveStatusChanged.Unsubscribe(
        this, &PremiumShopNotificationElement::OnRewardActiveStatusChanged);
}

// The argument is ignored and the condition asked again, so enabling and the event go by the same
// test.
void PremiumShopNotificationElement::OnRewardActiveStatusChanged(bool /*active*/) {
    SetActive(CheckCondition(), Key());
}

} // namespace Game
