#pragma once

#include "characters/CharacterActions.h"
#include "characters/CharacterStates.h"
#include "data/models/TeamData.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "match/RoleType.h"
#include "match/difficulty/CharacterStats.h"

#include <optional>

namespace Engine {
class Rigidbody;
}

namespace Game {

class AnimationBehaviour;
class BallBehaviour;
class BallHandlingBehaviour;
class PlayerBodyBehaviour;
class TriggerBehaviour;
template <class Stats, class Upgrades>
class Upgradable;

/// A character on the pitch, human or bot: it runs, charges, shoots, slides, falls and recovers. It decides nothing
/// itself; a controller steers it and may replace any of its reactions in `Actions`.
class CharacterBehaviour : public Engine::Component {
public:
    static inline Engine::StaticEvent<CharacterBehaviour&, bool> ActiveStatusChanged;
    /// A character has touched an opponent; both raise it, each with itself first.
    static inline Engine::StaticEvent<CharacterBehaviour&, CharacterBehaviour&> CharacterCollided;
    static inline Engine::StaticEvent<CharacterBehaviour&> HitTheBall;

    Engine::Event<> RecoveredFromTackle;
    Engine::Event<> StartShotAnim;
    Engine::Event<CharacterBehaviour&> Falled;                        ///< It has reached the ground after a tackle.
    Engine::Event<CharacterBehaviour&, CharacterStates> StateChanged; ///< Also when the state stays the same.

    /// How many characters hold the ball, as the default catch and drop handlers count them.
    static int& BallOwners();

    CharacterActions Actions{*this};
    Engine::Ref<PlayerBodyBehaviour> Body;
    Engine::Ref<Engine::SceneObject> InitialPosition; ///< Its point in the formation.
    RoleType Role = RoleType::GoalKeeper;
    float CoveredDistance = 0.0f;    ///< Run in this match.
    float Speed = 0.0f;              ///< What steering drives the body at, in units a second.
    float ActualAcceleration = 0.0f; ///< Applied to `Speed` in each physics step.
    float ChargeAmount = 0.0f;       ///< From 0 to 1.
    float SnappingAngle = 0.0f;      ///< It takes a held ball only within this many degrees of its facing.
    bool IsInSlideTackle = false;
    bool Happy = false;
    bool Sad = false;

    // Set-up

    Game::Side Side() const { return _side; }
    void SetSide(Game::Side side); ///< Also tags the object.
    const TeamData& Team() const { return _team; }
    void SetTeam(const TeamData& team); ///< Also puts on the team's body, uniform and hat.
    void SetBody(const Engine::Template& body);
    void DeleteBody();
    void SetInitialPosition(Engine::SceneObject& point) { InitialPosition = &point; }
    void AssignRole(RoleType role) { Role = role; }

    /// Takes the upgraded numbers; the top speed follows at the next `SetBoostLevel`.
    void SetCharacterParameters(const Upgradable<CharacterStats, GameUpgrades>& upgradable);
    void InvalidateConfiguration() { SetBoostLevel(_boostLevel); }
    const CharacterStats& Stats() const { return _stats; }

    /// Drops the ball, stands at `position` and stays frozen there until `StartTheMatch`.
    void ResetToPosition(Engine::Vec3 position, Engine::Vec3 lookDirection);
    void ToggleTriggers(bool on);

    Engine::Ref<Engine::Rigidbody> PhysicsBody() const;
    Engine::Ref<Engine::Collider> CharacterCollider() const;
    Engine::Ref<AnimationBehaviour> Animation() const; ///< None without a body.

    // State

    CharacterStates State() const { return _state; }
    void SetState(CharacterStates state);

    /// Everyone but the human's character, and nobody while there is no match.
    bool IsBot() const;
    bool IsCharacterOnGround() const;
    bool MatchStarted() const { return _matchStarted; }
    bool Invulnerable() const { return _invulnerable; }
    bool ShootReady() const { return _shootReady; } ///< False for a moment after the start of a shot.
    float Charge() const { return ChargeAmount; }

    // Movement

    void SetTargetDirection(Engine::Vec3 direction) { _targetDirection = direction; }
    void StartRunning();

    /// Shoots a held ball; otherwise a charged human slides. Then brakes to a halt.
    void StopRunning();

    int BoostLevel() const { return _boostLevel; }
    void SetBoostLevel(int level);
    float TopSpeed() const;
    float NormalizedSpeed() const;
    Engine::Vec3 PreUpdateVelocity() const { return _preUpdateVelocity; } ///< At the start of the last physics step.

    /// Calls back once the body stands still and any slide is over, or with true when the watch was stopped.
    void DetectFullStop(std::function<void(bool stopped)> onComplete);
    void StopDetectStopCoroutine();

    /// The charge fills from nothing, unless it is full and not renewed.
    void StartChargingCoroutine(bool renew);
    void StopChargingCoroutine();
    void StopRecoveryCoroutine();
    void StopSlideFlagCoroutine();

    // Ball

    Engine::Ref<Game::BallBehaviour> BallBehaviour() const { return _ball; }
    void SetBallBehaviour(Engine::Ref<Game::BallBehaviour> ball); ///< Runs the catch action, or for none the drop.
    bool HasBall() const { return static_cast<bool>(_ball); }

    /// How far the bots reckon that a shot at the present charge would carry.
    float ShootDistance() const;

    /// The moment of the kick, at which the ball leaves.
    void ShotAtAnim();

    // Tackles

    void ApplyTackleForce(Engine::Vec3 force, bool behind);
    void FireRecoveredFromTackleEvent();

    // Each of these runs its entry of `Actions`.

    void Initialize(MatchController& match) { Run(Actions.Initialize, match); }
    void StartTheMatch() { Run(Actions.StartMatch); }
    void OnGoal(Game::Side scorerSide, CharacterBehaviour* scorer) { Run(Actions.Goal, scorerSide, scorer); }
    void OnMatchEnded(const MatchStatistics& statistics) { Run(Actions.MatchEnded, statistics); }
    bool HandleTackle(bool sliding) { return Run(Actions.HandleTackle, sliding); }
    void RecoverFromTackle() { Run(Actions.RecoverFromTackle); }
    void RecoveredFromTackleInternal() { Run(Actions.RecoveredFromTackleInternal); }
    void Shoot() { Run(Actions.Shoot); }
    void SlideTackle() { Run(Actions.SlideTackle); }
    void CelebratingSlide(float power) { Run(Actions.CelebratingSlide, power); }
    void RecoverFromSlide() { Run(Actions.RecoverFromSlide); }
    float TacklePriority() { return Run(Actions.TacklePriority); }
    void OnFullyCharged() { Run(Actions.FullyCharged); }
    void CatchBall() { Run(Actions.CatchBall); }
    void DropBall() { Run(Actions.DropBall); }
    void Reset() { Run(Actions.Reset); }
    void Dispose() { Run(Actions.Dispose); }

    // The default entries of `Actions`.

    void DefaultInitialize(MatchController& match);
    void DefaultUpdate();
    void DefaultPhysicsUpdate();
    void DefaultGoal(Game::Side scorerSide, CharacterBehaviour* scorer);
    void DefaultStartMatch();
    void DefaultMatchEnded(const MatchStatistics& statistics);
    bool DefaultTackleHandler(bool sliding);
    void DefaultRecoverFromTackle();
    void DefaultShootHandler();
    void DefaultSlideTackleHandler();
    void DefaultCelebratingSlideHandler(float power);
    float DefaultTacklePriorityHandler();
    void DefaultRecoveredFromSlideHandler();
    void DefaultRecoveredFromTackleInternalHandler();
    void DefaultFullyChargedHandler() {}
    void DefaultCatchBallHandler();
    void DefaultDropBallHandler();
    void DefaultResetHandler();
    void DefaultDisposeHandler();

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override { Actions.Update(); }
    void OnFixedUpdate() override { Actions.PhysicsUpdate(); }
    void OnTriggerEnter(Engine::Collider& other) override { HandleTriggerEnter(other); }
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnCollisionExit(const Engine::Collision& collision) override;

private:
    /// Takes a copy, since a hook may cause the table to be replaced while it runs.
    template <class Action, class... Arguments>
    static typename Action::result_type Run(Action action, Arguments&&... arguments) {
        return action(arguments...);
    }

    /// Routine keys end in the instance id, so that each character has one routine of each kind.
    std::string Key(std::string_view kind) const;
    void StopKeyed(std::string_view kind) const;

    void DropAnimation();
    void HandleTriggerEnter(Engine::Collider& other);
    void ApplyAcceleration(float acceleration);
    void Steer(Engine::Vec3 direction);
    void Brake();
    void OnFullStop(bool stopped);
    void StartSlide(float power);
    Engine::Vec3 FlatShot() const;
    Engine::Vec3 ElevatedShot(float ballMass) const;

    Engine::Routine WaitForFullStop();
    Engine::Routine FillCharge();
    Engine::Routine Recover(float stunSeconds, float recoverySeconds);
    Engine::Routine ClearSlideFlag();

    TeamData _team;
    Game::Side _side = Game::Side::None;
    CharacterStats _stats;
    CharacterStates _state = CharacterStates::Idle;
    int _boostLevel = BoostLevels::Base;
    float _topSpeed = 0.0f; ///< Of the boost level, before its factor.
    std::optional<Engine::Vec3> _targetDirection;
    Engine::Vec3 _previousPosition;
    Engine::Vec3 _preUpdateVelocity;
    Engine::Vec3 _shootDirection;
    bool _touchingGround = false;
    bool _invulnerable = false;
    bool _shootReady = true;
    bool _matchStarted = false;

    Engine::Ref<Game::BallBehaviour> _ball;
    Engine::Ref<BallHandlingBehaviour> _ballHandler;
    Engine::Ref<TriggerBehaviour> _trigger;
    mutable Engine::Ref<Engine::Rigidbody> _physicsBody;
    mutable Engine::Ref<Engine::Collider> _collider;
    mutable Engine::Ref<AnimationBehaviour> _animation;
};

} // namespace Game
