#pragma once

#include "screens/elements/RewardIncrementBehaviour.h"

namespace Engine {
class Label;
}

namespace Game::CoinRush {

class CoinRushCharacterController;

/// Counts the knock-downs of this Coin Rush, whoever made them.
class CoinRushKnockOutCountElement : public Engine::Component {
public:
    Engine::Ref<Engine::Label> KnockDownCountText;

    int KnockDownCount() const { return _knockDownCount; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnKnockDown(CoinRushCharacterController& knocked, CoinRushCharacterController& knocker);

    int _knockDownCount = 0;
};

/// The coins earned so far, counting up after each knock-down: "+9 ", then "+43", "+1.5k".
class CrEarnedCoinElement : public RewardIncrementBehaviour {
public:
    /// The text of an amount.
    static std::string Format(float value);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnEarnedCoinChanged(int total);
};

/// The seconds left, rounded.
class CrRemainingTimeElement : public Engine::Component {
public:
    Engine::Ref<Engine::Label> RemainingTimeText;

    void OnUpdate() override;
};

} // namespace Game::CoinRush
