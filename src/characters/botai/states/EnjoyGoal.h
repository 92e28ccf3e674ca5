#pragma once

#include "characters/botai/states/BasicState.h"

namespace Game::BotStates {

/// After a goal: runs to the scorer, or as the scorer to the middle for a knee slide. A sad bot just stops.
class EnjoyGoal final : public BasicState {
private:
    void StateUpdate() override;
};

} // namespace Game::BotStates
