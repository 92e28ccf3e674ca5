#pragma once

#include "characters/botai/states/BasicState.h"

namespace Game::BotStates {

/// Runs into a free lane ahead of the human and waves for the ball, which it then takes from any side.
class CallForPass final : public BasicState {
private:
    void OnStateEntered() override;
    void OnStateUpdated() override;
    void OnStateExited() override;

    void Plan();

    /// The end of the first lane that nobody else blocks, fanning out from straight ahead.
    std::optional<Engine::Vec3> RaycastSweep() const;

    Engine::Vec3 _targetPos;
    Engine::Vec3 _targetDir;
    float _timer = 0.0f;
    float _snappingAngle = 0.0f; ///< The bot's own, to give back.
};

} // namespace Game::BotStates
