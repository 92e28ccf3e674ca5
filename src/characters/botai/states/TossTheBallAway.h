#pragma once

#include "characters/botai/states/BasicState.h"

namespace Game::BotStates {

/// Gets rid of the ball: to the human when a lane ahead is open, otherwise towards the goal.
class TossTheBallAway final : public BasicState {
private:
    void OnStateEntered() override;
    void StateUpdate() override;

    bool PassAvailability(Engine::Vec3 toHuman) const;
    bool IsDirectionSuitableForPassing(Engine::Vec3 direction) const;
    bool IsDirectionSuitableForShooting(Engine::Vec3 direction) const;

    Engine::Ref<Engine::SceneObject> _opponentGoal;
    bool _teamHasPlayer = false;
};

} // namespace Game::BotStates
