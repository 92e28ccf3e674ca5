#pragma once

#include "characters/botai/states/BasicState.h"

namespace Game::BotStates {

/// Carries the ball towards the goal, and shoots once the way is free and the charge is full.
class Dribble final : public BasicState {
private:
    void StateUpdate() override;
    bool FreeToShoot() const;
};

} // namespace Game::BotStates
