#pragma once

#include "engine/core/Ref.h"
#include "match/Side.h"

#include <functional>

namespace Game {

class CharacterBehaviour;
class MatchController;
struct MatchStatistics;

/// Every reaction of a character. A controller takes a character by replacing some of these, usually with a hook that
/// runs the character's default handler and adds steps of its own.
struct CharacterActions {
    /// All defaults.
    explicit CharacterActions(CharacterBehaviour& character);

    std::function<void(MatchController&)> Initialize;
    std::function<void()> Update;
    std::function<void()> PhysicsUpdate;
    std::function<void(Side scorerSide, CharacterBehaviour* scorer)> Goal;
    std::function<void()> StartMatch;
    std::function<void(const MatchStatistics&)> MatchEnded;
    std::function<bool(bool sliding)> HandleTackle; ///< True when the ball was lost.
    std::function<void()> RecoverFromTackle;
    std::function<void()> Shoot;
    std::function<void()> SlideTackle;
    std::function<void(float power)> CelebratingSlide;
    std::function<float()> TacklePriority;
    std::function<void()> RecoverFromSlide;
    std::function<void()> RecoveredFromTackleInternal;
    std::function<void()> FullyCharged;
    std::function<void()> CatchBall;
    std::function<void()> DropBall;
    std::function<void()> Reset;
    std::function<void()> Dispose;
};

/// A hook that calls a method of an `Engine::Object`, and does nothing once that is gone.
template <class Owner, class Result, class... Parameters>
std::function<Result(Parameters...)> Hook(Owner* owner, Result (Owner::*method)(Parameters...)) {
    return [target = Engine::Ref<Owner>(owner), method](Parameters... arguments) {
        return target ? (target.Get()->*method)(arguments...) : Result();
    };
}

} // namespace Game
