#pragma once

#include "characters/input/PlayerIndicator.h"
#include "coinrush/characters/CoinRushCharacterBehaviour.h"

namespace Game::CoinRush {

struct CoinRushStatistics;

/// The charge ring under the player's runner, which glows when full, and the arrow of its way during play.
class CoinRushPlayerIndicator : public PlayerIndicator<CoinRushCharacterBehaviour> {
public:
    void Initialize(Engine::Camera& gameCam, CoinRushCharacterBehaviour& character) override;

    void OnEnable() override;
    void OnDisable() override;

protected:
    float GetFillAmount() override;
    Engine::Vec3 GetForward() const override;

private:
    void OnMatchStarted();
    void OnMatchEnded(const CoinRushStatistics&) { ToggleDirectionArrow(false); }

    bool _chargeEffectPlaying = false;
};

} // namespace Game::CoinRush
