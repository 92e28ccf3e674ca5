#pragma once

#include "characters/botai/states/BasicState.h"
#include "engine/core/Bounds.h"

namespace Game::BotStates {

/// Runs from one random point of the pitch to the next.
class RandomRun final : public BasicState {
private:
    void OnStateEntered() override;
    void StateUpdate() override;
    void OnStateExited() override;

    void PickTarget();

    Engine::Bounds _bounds;
    Engine::Vec3 _target;
};

} // namespace Game::BotStates
