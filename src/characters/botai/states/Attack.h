#pragma once

#include "characters/botai/states/BasicState.h"
#include "engine/core/Routine.h"

namespace Game::BotStates {

/// Marks the nearest free opponent and runs at it, to clear the way for the ball carrier.
class Attack final : public BasicState {
private:
    void OnStateEntered() override;
    void StateUpdate() override;
    void OnStateExited() override;

    std::string RoutineKey() const;
    Engine::Routine PickTarget();
    CharacterBehaviour* NearestFreeOpponent() const;
    void OnTargetPicked(bool aborted);
    Engine::Vec3 GetTargetDirection() const;

    /// Any bot's mark counts, this one's too.
    bool MarkedByAnotherPlayer(const CharacterBehaviour& character) const;

    Engine::Ref<CharacterBehaviour> _target;
    Engine::Ref<CharacterBehaviour> _mark; ///< What this state has written to the context.
    Engine::Vec3 _targetDir;
    float _timer = 0.0f;
};

} // namespace Game::BotStates
