/*
 * Sets a character up, ties it to its pooled body and takes both apart again. The side's tag has
 * to be set before `Initialize`, which copies it to the trigger by which opponents are told apart,
 * and a body has to be spawned before it can be dressed or animated. `StartTheMatch` releases the
 * physics that a reset freezes. Disabling ends in `Dispose`, which by default resets the character
 * and returns its body to the pool, so it needs a body and `Initialize` again before its next use.
 */
#include "characters/CharacterBehaviour.h"

#include "characters/AnimationBehaviour.h"
#include "characters/CurrentMatch.h"
#include "characters/PhysicsNames.h"
#include "characters/PlayerBodyBehaviour.h"
#include "characters/input/PlayerController.h"
#include "data/GameConfig.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "framework/CoroutineController.h"
#include "framework/OrvObjectPoolManager.h"
#include "framework/TriggerBehaviour.h"
#include "match/BallHandlingBehaviour.h"
#include "match/GameController.h"
#include "match/MatchStatistics.h"
#include "progression/upgrades/Upgradable.h"

namespace Game {

using namespace Engine;
using Orvanta::CoroutineController;
using Orvanta::OrvObjectPoolManager;

int& CharacterBehaviour::BallOwners() {
    struct Count {
        int Value = 0;
    };
    return Global<Count>().Value;
}

void CharacterBehaviour::SetSide(Game::Side side) {
    _side = side;
    Owner().SetTag(std::string(side == Game::Side::Home ? Tags::HomeTeam : Tags::AwayTeam));
}

void CharacterBehaviour::SetTeam(const TeamData& team) {
    _team = team;
    SetBody(team.PlayerBodyPrefab);
    Body->SetCharacterUniform(team.UniformData->UniformMaterial);
    Body->SetCharacterHat(team.HatData->HatPrefab());
}

void CharacterBehaviour::SetBody(const Template& body) {
    DeleteBody();
    SceneObject& model = OrvObjectPoolManager::Spawn(body);
    // Read before parenting and put back after it, so that the model keeps the scale it was
    // spawned with.
    const Vec3 scale = model.LocalScale();
    Body = &model.Require<PlayerBodyBehaviour>();
    Body->SetParent(*this);
    model.SetLocalPosition({});
    model.SetLocalScale(scale);
    Animation()->Initialize(*this);
}

void CharacterBehaviour::DeleteBody() {
    if (!Body)
        return;
    // The cached animation belongs to this body; if kept, it would be used with the next one.
    DropAnimation();
    Body->Reset();
    // `Body` is already empty while the pool takes the model back.
    OrvObjectPoolManager::Recycle(*std::exchange(Body, nullptr));
}

void CharacterBehaviour::DropAnimation() {
    if (const Ref<AnimationBehaviour> animation = std::exchange(_animation, nullptr))
        animation->Dispose();
}

void CharacterBehaviour::SetCharacterParameters(const Upgradable<CharacterStats, GameUpgrades>& upgradable) {
    _stats = upgradable.GetStats();
    SnappingAngle = _stats.SnappingAngle;
}

void CharacterBehaviour::ResetToPosition(Vec3 position, Vec3 lookDirection) {
    // The ball goes first, or `StopRunning` would shoot it.
    if (HasBall())
        SetBallBehaviour(nullptr);
    Owner().SetPosition(position);
    Owner().SetRotation(Math::LookRotation(lookDirection));
    // Keeps the jump to the new place out of `CoveredDistance`.
    _previousPosition = position;
    StopRunning();
    // Comes after `StopRunning`, since it cancels the full-stop watch started there and ends a
    // slide that a charged human may have begun.
    Reset();
}

void CharacterBehaviour::ToggleTriggers(bool on) {
    if (_trigger)
        _trigger->Owner().SetActive(on);
}

Ref<Rigidbody> CharacterBehaviour::PhysicsBody() const {
    // A lookup that finds nothing is tried again at the next call.
    if (!_physicsBody)
        _physicsBody = Owner().Get<Rigidbody>();
    return _physicsBody;
}

Ref<Collider> CharacterBehaviour::CharacterCollider() const {
    if (!_collider)
        _collider = Owner().Get<Collider>();
    return _collider;
}

Ref<AnimationBehaviour> CharacterBehaviour::Animation() const {
    if (!_animation)
        _animation = Owner().GetInChildren<AnimationBehaviour>();
    return _animation;
}

void CharacterBehaviour::SetState(CharacterStates state) {
    _state = state;
    StateChanged.Raise(*this, state);
}

bool CharacterBehaviour::IsBot() const {
    const Ref<MatchController> match = CurrentMatch();
    return match && match->PlayerController().GetPlayer() != this;
}

std::string CharacterBehaviour::Key(std::string_view kind) const {
    // For instance 42 the recovery routine gets the key "RecoveryCoroutine42".
    return std::string(kind) + std::to_string(InstanceId());
}

void CharacterBehaviour::StopKeyed(std::string_view kind) const {
    if (const std::string key = Key(kind); CoroutineController::IsCoroutineRunning(key))
        CoroutineController::StopCoroutine(key);
}

void CharacterBehaviour::OnEnable() {
    ActiveStatusChanged.Raise(*this, true);
}

void CharacterBehaviour::OnDisable() {
    // Raised before `Dispose`, so that listeners still find the body and the trigger in place.
    ActiveStatusChanged.Raise(*this, false);
    Dispose();
}

void CharacterBehaviour::DefaultInitialize(MatchController&) {
    SetState(CharacterStates::Idle);
    _previousPosition = Owner().Position();
    CoveredDistance = 0.0f;
    _ballHandler = Owner().Get<BallHandlingBehaviour>();
    _ballHandler->Initialize(*this);

    _trigger = Owner().GetInChildren<TriggerBehaviour>(Search::All);
    ToggleTriggers(true);
    Owner().SetLayer(Layers::Named(LayerNames::Player));
    _trigger->TriggerEnter.Subscribe(this, &CharacterBehaviour::HandleTriggerEnter);
    _trigger->Owner().SetTag(Owner().Tag());
    // It is taken to stand on the ground until a ground contact ends.
    _touchingGround = true;
    PhysicsBody()->Mass = GameConfig::Instance().PlayerMass;
}

void CharacterBehaviour::DefaultStartMatch() {
    _matchStarted = true;
    PhysicsBody()->SetKinematic(false);
}

void CharacterBehaviour::DefaultGoal(Game::Side scorerSide, CharacterBehaviour*) {
    Happy = scorerSide == _side;
    Sad = !Happy;
    Animation()->Happy(Happy);
    Animation()->Sad(Sad);
    Body->StopRunningParticles();
}

void CharacterBehaviour::DefaultMatchEnded(const MatchStatistics& statistics) {
    // A winner that matches neither team's side leaves both teams sad.
    Happy = statistics.Winner() == _side;
    Sad = !Happy;
}

void CharacterBehaviour::DefaultResetHandler() {
    SetState(CharacterStates::Idle);
    Speed = 0.0f;
    SetBoostLevel(BoostLevels::Base);
    _targetDirection.reset();
    PhysicsBody()->SetKinematic(true);
    Happy = Sad = _matchStarted = false;
    if (const Ref<AnimationBehaviour> animation = Animation())
        animation->Reset();
    ToggleTriggers(true);
    Owner().SetLayer(Layers::Named(LayerNames::Player));
    if (Body)
        Body->Reset();
    StopDetectStopCoroutine();
    StopChargingCoroutine();
    StopRecoveryCoroutine();
}

void CharacterBehaviour::DefaultDisposeHandler() {
    if (GameController::Terminating())
        return;
    DropAnimation();
    if (_trigger)
        _trigger->TriggerEnter.Unsubscribe(this, &CharacterBehaviour::HandleTriggerEnter);
    // Needs `_trigger`, so it comes before the reference is cleared; the trigger object is left
    // switched on.
    ToggleTriggers(true);
    _trigger = nullptr;
    // Works on the body, so it comes before `DeleteBody`. It may look the animation up again,
    // which `DeleteBody` then drops once more.
    Reset();
    DeleteBody();
}

} // namespace Game
