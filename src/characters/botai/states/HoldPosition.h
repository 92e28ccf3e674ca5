#pragma once

#include "characters/botai/states/BasicState.h"

namespace Game::BotStates {

/// Keeps to its point in the formation, which moves up while the ball is deep in the other half.
class HoldPosition final : public BasicState {
private:
    void OnStateEntered() override;
    void StateUpdate() override;

    Engine::Vec3 TargetPosition() const;

    Engine::Vec3 _initialPosition;
};

} // namespace Game::BotStates
