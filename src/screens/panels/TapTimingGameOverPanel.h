#pragma once

#include "screens/elements/HorizontalMultiplyElement.h"
#include "screens/panels/GameOverPanel.h"

namespace Game {

class ItemUnlockBehaviour;

/// The result screen of the tap-timing variant: after a win the multiply button stops an arrow that sweeps over
/// bonus areas, and the video multiplies the coins by the area under it; every result advances an item's unlock.
class TapTimingGameOverPanel : public GameOverPanel {
public:
    Engine::Ref<ItemUnlockBehaviour> ItemUnlock;
    HorizontalMultiplyElement HorizontalMultiply;
    float LevelBarWinConditionYValue = 790.0f;     ///< The level bar's anchored y after a win.
    float LevelBarDefaultYValue = 145.8f;          ///< Otherwise.
    Engine::Vec2 ContinueButtonMultiplierPosition; ///< The way on's place beside the gauge.
    Engine::Vec2 ContinueButtonLoseOrDrawPosition; ///< Otherwise.

    void Open(const Orvanta::PanelParams& parameters) override;
    void Close() override;

    /// Each click of the multiply button stops the arrow, before the video starts.
    void StopGauge() { HorizontalMultiply.Stop(); }

protected:
    void RematchUIHandler() override;
    void AllPopupsClosed() override;
    void MultiplicationUIHandler() override;
    void RematchTimeUpUIHandler() override;
    void OnMultiplyRewardedAdFinished(Orvanta::RewardedVideoResult result) override;
    int CoinMultiplicationCalculations() override;

private:
    void OnMultipliedCoinsShown();

    bool _won = false;
};

} // namespace Game
