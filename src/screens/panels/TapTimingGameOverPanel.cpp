/*
 * Builds the result screen around the outcome that Open reads: a win shows the multiply gauge with
 * its arrow moving, shifts the level bar and the home button and hides the banner. A click stops
 * the arrow, CoinMultiplicationCalculations turns the area it stopped on into extra coins, and the
 * panel then leaves through OnHomeButtonClicked. Close stops and hides the gauge, puts the button
 * back and drops the subscriptions.
 */
#include "screens/panels/TapTimingGameOverPanel.h"

#include "data/GameConfig.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/AnchoredRect.h"
#include "framework/CoroutineController.h"
#include "match/GameController.h"
#include "screens/elements/ItemUnlockBehaviour.h"
#include "screens/elements/LevelBarElement.h"
#include "screens/elements/RewardIncrementBehaviour.h"
#include "services/ads/RewardedButtonWithFillElement.h"
#include "ui/elements/ButtonElement.h"
#include "ui/elements/OrvNumber.h"

namespace Game {
using namespace Engine;
using namespace Orvanta;

void TapTimingGameOverPanel::Open(const PanelParams& parameters) {
    GameConfig::Instance().LateInitializeDisableLootBox();
    GameOverPanel::Open(parameters);
    // Kept for Close, which must undo the win layout exactly when this opening applied it.
    _won = IsWin();
    ItemUnlock->Initialize();
    // Unsubscribing first keeps a single subscription even if the panel is opened twice without a
    // Close between.
    MultiplyCoinButton->OnButtonClick.Unsubscribe(this, &TapTimingGameOverPanel::StopGauge);
    MultiplyCoinButton->OnButtonClick.Subscribe(this, &TapTimingGameOverPanel::StopGauge);

    AnchoredRect& bar = LevelBar->Owner().Require<AnchoredRect>();
    // The y is written for both outcomes, so a place left by an earlier win never carries over; x
    // stays as it was.
    bar.SetAnchoredPosition({bar.AnchoredPosition().x, _won ? LevelBarWinConditionYValue : LevelBarDefaultYValue});
    if (_won) {
        HomeButtonAfterLevelUp->ContainerRect()->SetAnchoredPosition(ContinueButtonMultiplierPosition);
        HorizontalMultiply.MultiplyElementContainer->SetActive(true);
        HorizontalMultiply.StartArrowMovement();
        ToggleBanner(false);
    }
}

void TapTimingGameOverPanel::Close() {
    GameOverPanel::Close();
    if (_won) {
        HorizontalMultiply.Stop();
        HorizontalMultiply.MultiplyElementContainer->SetActive(false);
        HomeButtonAfterLevelUp->ContainerRect()->SetAnchoredPosition(ContinueButtonLoseOrDrawPosition);
    }
    MultiplyCoinButton->OnButtonClick.Unsubscribe(this, &TapTimingGameOverPanel::StopGauge);
    // The panel can close before the coin number has finished, and a handler left behind would
    // then call OnHomeButtonClicked on a closed panel.
    if (Orvanta::OrvNumber* number = EarnedCoinBehaviour->GetOrvNumber())
        number->AnimationFinished.Unsubscribe(this, &TapTimingGameOverPanel::OnMultipliedCoinsShown);
}

void TapTimingGameOverPanel::RematchUIHandler() {
    if (_winCountAtCurrentLevel == 0) {
        Show(*ContinueButton);
        return;
    }
    Show(RematchButtonElement());
    ShowAfterContinueTimeout(*HomeButtonAfterLevelUp);
}

void TapTimingGameOverPanel::RematchTimeUpUIHandler() {
    Show(*ContinueButton);
}

void TapTimingGameOverPanel::MultiplicationUIHandler() {
    Show(*HomeButtonAfterLevelUp);
    Show(MultiplyButtonElement());
}

void TapTimingGameOverPanel::AllPopupsClosed() {
    // After a win the banner stays hidden, as Open left it.
    if (!IsWin())
        ToggleBanner(true);
}

void TapTimingGameOverPanel::OnMultiplyRewardedAdFinished(RewardedVideoResult result) {
    GameOverPanel::OnMultiplyRewardedAdFinished(result);
    // The click had already stopped the arrow, so without a finished video it has to move again
    // for another try.
    if (result == RewardedVideoResult::Failed || result == RewardedVideoResult::Aborted)
        HorizontalMultiply.StartArrowMovement();
}

int TapTimingGameOverPanel::CoinMultiplicationCalculations() {
    // An arrow outside every area still keeps the coins that were earned.
    const int multiplier = std::max(HorizontalMultiply.GetCurrentAreaFromList().RewardMultiplier, 1);
    // The earned coins are already credited, so only the difference is added: 50 coins at a
    // multiplier of 3 add 100, for 150 in all.
    GameController::Instance()->AddCoin(_earnedCoinAmount * static_cast<float>(multiplier - 1));
    Orvanta::OrvNumber* number = EarnedCoinBehaviour->GetOrvNumber();
    // With a multiplier of 1 nothing was added, so the panel does not wait for the number and
    // leaves after the next fixed update.
    if (number && multiplier > 1)
        number->AnimationFinished.Subscribe(this, &TapTimingGameOverPanel::OnMultipliedCoinsShown);
    else
        CoroutineController::DoAfterFixedUpdate(WhileAlive(this, [this] { OnHomeButtonClicked(); }));
    return multiplier;
}

void TapTimingGameOverPanel::OnMultipliedCoinsShown() {
    // Unsubscribing makes this a one-time handler, so a later animation of the same number does
    // not leave the panel again.
    if (Orvanta::OrvNumber* number = EarnedCoinBehaviour->GetOrvNumber())
        number->AnimationFinished.Unsubscribe(this, &TapTimingGameOverPanel::OnMultipliedCoinsShown);
    OnHomeButtonClicked();
}

} // namespace Game
