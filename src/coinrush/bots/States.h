#pragma once

#include "characters/botai/StateMachineBehaviour.h"
#include "coinrush/bots/AIContext.h"

#include <vector>

namespace Game::CoinRush {

/// The base of a Coin Rush bot's states.
class BasicState : public StateMachineBehaviour<AIContext> {};

/// Runs at the player.
class Chase : public BasicState {
protected:
    void OnStateUpdated() override { Context().Target = Context().Player; }
};

/// Runs to a waypoint far from the player and near the bot, and on to another once there. The bots that flee take
/// turns to plan, one a frame.
class Avoid : public BasicState {
public:
    /// Of the three best scored, one at random; none without waypoints.
    Engine::Ref<Engine::SceneObject> GetBestWaypoint() const;
    void CheckAndCacheWaypoint();
    float GetDistanceTo(const Engine::SceneObject& waypoint) const;

    static int InstanceCount() { return _instanceCount; }

    /// The score of each waypoint, higher for farther from the player and nearer to the bot.
    static std::vector<float> Scores(Engine::Vec3 player, Engine::Vec3 bot,
                                     const std::vector<Engine::Ref<Engine::SceneObject>>& waypoints,
                                     const Engine::SceneObject* lastReached, const Engine::SceneObject* target);

protected:
    void OnStateEntered() override;
    void OnStateUpdated() override;
    void OnStateExited() override { --_instanceCount; }

private:
    static inline int _instanceCount = 0;
    Engine::Ref<Engine::SceneObject> _lastReachedWaypoint;
    int _instance = 0;
    int _frames = 0;
};

} // namespace Game::CoinRush
