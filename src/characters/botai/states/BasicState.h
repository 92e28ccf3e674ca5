#pragma once

#include "characters/botai/AIContext.h"
#include "characters/botai/StateMachineBehaviour.h"

namespace Game::BotStates {

/// Base of a match bot's states, which act only on the bot's acting frames.
class BasicState : public StateMachineBehaviour<AIContext> {
protected:
    /// Casts start this far above a character's feet.
    static constexpr float CastHeight = 1.0f;

    void OnStateUpdated() override;

    /// The state's work on an acting frame.
    virtual void StateUpdate() {}

    /// Seconds from one acting frame to the next.
    static float ActingDeltaTime();

    /// The character that the human steers.
    static CharacterBehaviour& Human();

    /// Within the diagonal of the follow offset a bot makes straight for its target.
    static float DirectRange();

    INpcAgent& Agent() const { return Context().Agent(); }
    Engine::Vec3 Position() const;
    Engine::Vec3 DirectionTo(Engine::Vec3 point) const;
    float DistanceTo(Engine::Vec3 point) const;
    bool IsMoving() const { return IsRunning(Agent().GetState()); }
    bool IsDefender() const { return Context().Is(StateMachineParameters::AssignedDefensivePlayer); }
    bool IsFullyCharged() const { return Context().Is(StateMachineParameters::FullCharged); }

    /// The way to head off a moving body, leading it by the bot's chasing ability and aiming `offset` beside that.
    /// With `spacing` it also veers away from a teammate close by.
    Engine::Vec3 Pursue(const Engine::Rigidbody& target, Engine::Vec3 offset, bool spacing) const;

private:
    Engine::Vec3 AwayFromTeammate() const;

    int _frameNumber = 0;
};

} // namespace Game::BotStates
