/*
 * Presents the earned coins and the balance, and offers a video for more. Open subscribes the
 * buttons and fills both amounts from the parameters and PlayerData, a watched video adds the
 * extra coins, and Close takes the subscriptions off again.
 */
#include "coinrush/ui/CoinRushOverPanel.h"

#include "coinrush/ui/CoinRushPanelParams.h"
#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "engine/scene/SceneObject.h"
#include "match/GameController.h"
#include "screens/elements/RewardIncrementBehaviour.h"
#include "services/ads/RewardedVideoButtonBehaviour.h"
#include "ui/elements/ButtonElement.h"
#include "ui/elements/CurrencyBehaviour.h"

namespace Game::CoinRush {
using namespace Engine;
using namespace Orvanta;

void CoinRushOverPanel::Open(const PanelParams& parameters) {
    // An earlier showing may have hidden this button after a video, so each opening brings it
    // back.
    MultiplyCoinButton->SetActive(true, {}, true);
    MultiplyCoinRewardedButton->VideoFinished.Subscribe(this, &CoinRushOverPanel::OnRewardedVideoWatched);
    VictoryContainer->SetActive(true);
    HomeButton->Clicked.Subscribe(this, &CoinRushOverPanel::OnHomeButtonClicked);
    ContinueButton->Clicked.Subscribe(this, &CoinRushOverPanel::OnHomeButtonClicked);
    PanelView::Open(parameters);

    _earnedCoinAmount = parameters.As<CoinRushOverPanelParams>().EarnedCoinAmount;
    EarnedCoinBehaviour->SetEarnedCoin(static_cast<float>(_earnedCoinAmount));
    const float balance = PlayerData::Instance().CurrencyAmount();
    // The balance already contains the reward, so the display starts below it and counts up: with
    // 500 owned and 120 earned it runs from 380 to 500.
    CurrencyBehaviourRef->SetCurrency(balance - static_cast<float>(_earnedCoinAmount));
    CurrencyBehaviourRef->UpdateCurrency(balance);
}

void CoinRushOverPanel::OnRewardedVideoWatched(RewardedVideoResult result) {
    if (result != RewardedVideoResult::Watched)
        return;
    MultiplyCoinButton->SetActive(false, {}, true);
    const int multiplier = GameConfig::Instance().RewardedCoinMultiplier;
    const auto earned = static_cast<float>(_earnedCoinAmount);
    // One share was credited before the panel opened, so only the rest is added: 120 earned with a
    // multiplier of 3 adds 240, and the label runs from 120 to 360.
    GameController::Instance()->AddCoin(earned * static_cast<float>(multiplier - 1));
    EarnedCoinBehaviour->UpdateCurrency(earned, earned * static_cast<float>(multiplier));
}

void CoinRushOverPanel::Close() {
    VictoryContainer->SetActive(false);
    // Pairs with the subscriptions in Open, so that a closed panel no longer reacts to a video or
    // a click.
    MultiplyCoinRewardedButton->VideoFinished.Unsubscribe(this, &CoinRushOverPanel::OnRewardedVideoWatched);
    HomeButton->Clicked.Unsubscribe(this, &CoinRushOverPanel::OnHomeButtonClicked);
    ContinueButton->Clicked.Unsubscribe(this, &CoinRushOverPanel::OnHomeButtonClicked);
    PanelView::Close();
    OnClosed();
}

} // namespace Game::CoinRush
