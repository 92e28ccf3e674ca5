#pragma once

#include "characters/botai/states/BasicState.h"

namespace Game::BotStates {

/// Chases the ball, and slides into whoever carries it when close and charged.
class ChaseTarget final : public BasicState {
private:
    void OnStateEntered() override;
    void StateUpdate() override;
    void OnStateExited() override;

    void Reconsider(bool calculateOffset);
    Engine::Vec3 GetTargetDirection(bool calculateOffset);
    bool HoldsZone() const;
    Engine::Vec3 DirectionToDefensivePosition() const;

    Engine::Vec3 _targetDir;
    float _timer = 0.0f;
    bool _isSlider = false;
    bool _chaseFromDefensivePosition = false;
};

} // namespace Game::BotStates
