#pragma once

#include "characters/botai/states/BasicState.h"

namespace Game::BotStates {

/// Works out on entry who holds the ball, and with that what to chase. It does not steer.
class Idle final : public BasicState {
private:
    void OnStateEntered() override;
};

} // namespace Game::BotStates
