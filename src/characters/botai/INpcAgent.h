#pragma once

#include "characters/CharacterStates.h"
#include "engine/core/Math.h"
#include "match/Side.h"

namespace Engine {
class Rigidbody;
class SceneObject;
class StateMachine;
} // namespace Engine

namespace Game {

class CharacterBehaviour;

/// The bot as the states of its decision graph see and steer it.
class INpcAgent {
public:
    virtual ~INpcAgent() = default;

    virtual CharacterBehaviour& GetCharacter() const = 0;
    virtual Engine::StateMachine* GetStateMachine() const = 0; ///< Null until one has been added.
    virtual Engine::StateMachine& AddStateMachine() = 0;
    virtual Engine::SceneObject& GetTransform() const = 0;
    virtual Engine::Rigidbody& GetPhysicsBody() const = 0;
    virtual Engine::SceneObject* GetClosestOpponent() const = 0; ///< Null when there is none.
    virtual Engine::SceneObject& GetInitialPosition() const = 0;
    virtual float GetAppropriateShootingDistance() const = 0;
    virtual float BallCatchingAbility() const = 0; ///< The snapping angle, in degrees.
    virtual void SetBallCatchingAbility(float angle) = 0;
    virtual Side GetSide() const = 0;
    virtual CharacterStates GetState() const = 0;
    virtual bool ShotReady() const = 0;

    virtual void StartMovement() = 0;
    virtual void StopMovement() = 0; ///< With the ball, this shoots.
    virtual void MoveTowards(Engine::Vec3 direction) = 0;
    virtual void DashForward() = 0;
    virtual void CelebratingDash(float multiplier) = 0;
    virtual void ToggleCallForPass(bool toggle) = 0;
};

} // namespace Game
