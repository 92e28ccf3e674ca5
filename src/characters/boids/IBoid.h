#pragma once

#include "engine/core/Math.h"

namespace Game {

class CharacterBehaviour;

/// What a bot knows of its situation, renewed each time that it thinks. Everything starts false.
struct BoidContext {
    bool PassReady = false;  ///< Charged above 0.7.
    bool ShootReady = false; ///< Charged above 0.99.
    bool TeamHasBall = false;
    bool HasBall = false;
    bool OpponentHasBall = false;
    bool BallInMarkingRange = false;
    bool BallInCriticalRange = false;
    bool InsideOpponentBox = false;
    bool InsideOpponentSide = false;
    bool InsideFriendlySide = false;
};

/// A flocking bot, as its brain and its rule sets see it.
class IBoid {
public:
    virtual ~IBoid() = default;

    virtual Engine::Vec3 GetVelocity() const = 0;
    virtual Engine::Vec3 GetPosition() const = 0;
    virtual BoidContext GetContext() const = 0;

    /// Kicks the ball that it holds where it faces, and forgets that it was ready to.
    virtual void TakeShot() = 0;
    virtual CharacterBehaviour& GetCharacter() const = 0;
};

} // namespace Game
