#pragma once

#include "engine/scene/Component.h"

namespace Game {

struct TeamData;

/// Base of the versus screens, whose two moments drive the start of play.
class MatchLineupAnimationBehaviour : public Engine::Component {
public:
    /// Home and away. The pitch is covered, and the match can be built on it.
    static inline Engine::StaticEvent<const TeamData&, const TeamData&> VersusAnimCompleted;
    static inline Engine::StaticEvent<int> CountdownIterated; ///< The seconds left after this one.
    static inline Engine::StaticEvent<> CountdownFinished;    ///< The cards have slid apart.

protected:
    MatchLineupAnimationBehaviour() = default;
};

} // namespace Game
