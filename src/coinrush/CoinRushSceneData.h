#pragma once

#include "framework/SingletonBehaviour.h"

#include <vector>

namespace Game::CoinRush {

/// The scene's fixed points for Coin Rush: where fleeing bots run to, and a stand-in player for scenes without one.
class CoinRushSceneData : public Orvanta::SingletonBehaviour<CoinRushSceneData> {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> Waypoints;
    Engine::Ref<Engine::SceneObject> MockPlayer;

    /// Empty, never missing, when the scene has no such data.
    static const std::vector<Engine::Ref<Engine::SceneObject>>& GetWaypoints();

    /// The running Coin Rush's player; the stand-in where there is no scene controller.
    static Engine::Ref<Engine::SceneObject> GetPlayer();
};

} // namespace Game::CoinRush
