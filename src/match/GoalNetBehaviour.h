#pragma once

#include "match/GameFieldBehaviour.h"

namespace Engine {
class Cloth;
} // namespace Engine

namespace Game {

/// Lets the balls and the characters push a goal's cloth net, and hangs up a still one while the stadium shrinks.
class GoalNetBehaviour : public Engine::Component {
public:
    Engine::Ref<Engine::Cloth> GoalNetCloth; ///< On an object of its own.
    Engine::Ref<Engine::SceneObject> DummyNet;

    /// Starts the cloth afresh.
    void ResetNet();

    void OnCreate() override;

private:
    void OnBallActiveStatusChanged(BallBehaviour& ball, bool active);
    void OnTeamsSpawned(const GameFieldBehaviour::Characters& characters);
    void OnScaleStart();
    void OnScaleStop();

    std::vector<Engine::Ref<Engine::Collider>> _interactableSphereColliders;
};

} // namespace Game
