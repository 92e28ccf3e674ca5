#pragma once

#include "characters/CharacterStates.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class StateMachine;
}

namespace Game {

class CharacterBehaviour;
class RagdollHelper;

/// Sits on a body model beside its state machine. It turns the character's movement and state into animation, and the
/// clips' events into gameplay: a shot leaves, a slide ends and a bot is back on its feet when the clip says so.
class AnimationBehaviour : public Engine::Component {
public:
    Engine::Event<> ShotIt;    ///< The kick has reached the ball.
    Engine::Event<> GetUpDone; ///< The body stands again after lying as a ragdoll.

    Engine::Ref<RagdollHelper> Ragdoll;
    float StationaryTurnSpeed = 180.0f; ///< Degrees a second for each radian that the body lags behind.
    float MovingTurnSpeed = 360.0f;
    bool SlideCompleted = false; ///< Cleared by every change of the character's state.

    void Initialize(CharacterBehaviour& character);
    void Dispose();
    void Reset();

    /// Called in each physics step with the way the character is going, in the world; 1 long or more for a full run.
    void Move(Engine::Vec3 move);

    void Happy(bool on);
    void Sad(bool on);
    void CallForPass(bool on);
    void SetSlideOnKneeToggle(bool on) { _slideOnKnee = on; }

    /// Remembers the push for the tackle that is about to follow.
    void ApplyForce(Engine::Vec3 force, bool behind);

    // The clips' events.
    void Shot() { ShotIt.Raise(); }
    void ShotDone();
    void SlideGetUpStarted();
    void SlideDone();
    void GetUpCompleted();

private:
    void OnClipEvent(std::string_view name);
    void OnStartShot();
    void OnStateChanged(CharacterBehaviour& character, CharacterStates state);
    void OnRecoveredFromTackle();
    void WriteMovement(float forwardAmount, float turnAmount);
    void ShowLayer(int layer, bool on);
    void ClearGetUp();

    Engine::Ref<Engine::StateMachine> _animator;
    Engine::Ref<CharacterBehaviour> _character;
    Engine::Vec3 _tackleImpulse;
    bool _tackledFromBehind = false;
    bool _slideOnKnee = false;
    bool _gettingUpFromSlide = false;
};

} // namespace Game
