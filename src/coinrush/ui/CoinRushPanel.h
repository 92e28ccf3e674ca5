#pragma once

#include "ui/navigation/PanelView.h"

namespace Game::CoinRush {

class CoinRushVsElement;

/// The play screen of a Coin Rush: the versus opening, then the coins earned and the time left.
class CoinRushPanel : public Orvanta::PanelView {
public:
    Engine::Ref<Engine::SceneObject> EarnedCoinContainer;
    Engine::Ref<Engine::SceneObject> CountdownContainer;
    Engine::Ref<CoinRushVsElement> VsElement;

    void Open(const Orvanta::PanelParams& parameters) override;
    void Close() override;

private:
    void OnCountdownFinished();
};

} // namespace Game::CoinRush
