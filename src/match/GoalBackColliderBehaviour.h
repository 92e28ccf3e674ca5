#pragma once

#include "engine/scene/Component.h"

namespace Game {

struct MatchStatistics;

/// The back of a goal's net, which reports the first thing to hit it in a match.
class GoalBackColliderBehaviour : public Engine::Component {
public:
    static inline Engine::StaticEvent<> BallHit;

    void OnEnable() override;
    void OnDisable() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

private:
    void Arm() { _checkBallHit = true; }
    void Disarm(const MatchStatistics& /*statistics*/) { _checkBallHit = false; }

    bool _checkBallHit = false;
};

} // namespace Game
