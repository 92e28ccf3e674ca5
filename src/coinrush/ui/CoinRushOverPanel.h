#pragma once

#include "services/ads/AdFormat.h"
#include "ui/navigation/PanelView.h"

namespace Game {
class ButtonElement;
class CurrencyBehaviour;
class GameRewardedButtonElement;
class RewardIncrementBehaviour;
} // namespace Game

namespace Game::CoinRush {

/// The result of a Coin Rush: the coins earned, already credited, and a video that multiplies them once.
class CoinRushOverPanel : public Orvanta::PanelView {
public:
    static inline Engine::StaticEvent<> HomeButtonClicked; ///< Home or continue.

    Engine::Ref<Engine::SceneObject> VictoryContainer;
    Engine::Ref<ButtonElement> HomeButton, ContinueButton;
    Engine::Ref<ButtonElement> MultiplyCoinButton;
    Engine::Ref<GameRewardedButtonElement> MultiplyCoinRewardedButton;
    Engine::Ref<CurrencyBehaviour> CurrencyBehaviourRef;
    Engine::Ref<RewardIncrementBehaviour> EarnedCoinBehaviour;

    int EarnedCoinAmount() const { return _earnedCoinAmount; }

    void Open(const Orvanta::PanelParams& parameters) override;
    void Close() override;

    void OnHomeButtonClicked() { HomeButtonClicked.Raise(); }
    void OnRewardedVideoWatched(Orvanta::RewardedVideoResult result);

private:
    int _earnedCoinAmount = 0;
};

} // namespace Game::CoinRush
