/*
 * Tracks the ball through a match and raises events for touches, walls, the crossbar and goals. A
 * child trigger reports player contacts, which set the last touch; SetLastShoot records the
 * shooter, and OnGoal picks the scorer from these two. IsGoal closes the ball to further touches
 * and goals until PlaceAt or Reset opens it again. The trail is an object of its own that this
 * class moves and destroys.
 */
#include "match/BallBehaviour.h"

#include "characters/CharacterBehaviour.h"
#include "characters/PhysicsNames.h"
#include "data/GameConfig.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "framework/CoroutineController.h"
#include "framework/OrvLog.h"
#include "framework/TriggerBehaviour.h"
#include "match/BallTrailBehaviour.h"
#include "match/MatchController.h"
#include "match/SceneController.h"

#include <fmt/core.h>

namespace Game {
using namespace Engine;
using namespace Orvanta;

namespace {
const OrvLog Logger{"BallBehaviour", DebugLevels::Warning};
}

Ref<Rigidbody> BallBehaviour::PhysicsBody() const {
    if (!_rigidbody)
        _rigidbody = Owner().Get<Rigidbody>();
    return _rigidbody;
}

Ref<Collider> BallBehaviour::BallCollider() const {
    if (!_ballCollider)
        _ballCollider = Owner().Get<Collider>();
    return _ballCollider;
}

void BallBehaviour::SetLastShoot(Ref<CharacterBehaviour> character) {
    _lastShoot = character;
    // Clearing the shooter also clears the owner, while setting one leaves the owner alone.
    if (!character)
        BallOwner = nullptr;
}

void BallBehaviour::OnEnable() {
    ActiveStatusChanged.Raise(*this, true);
    BallOwner = nullptr;
    if (Trail)
        Trail->Initialize();
}

void BallBehaviour::OnStart() {
    Ref(Owner().GetInChildren<TriggerBehaviour>())->TriggerEnter.Subscribe(this, &BallBehaviour::OnPlayerContact);
    const SceneController& scene = *SceneController::Instance();
    BallCollider()->SetMaterial(GameConfig::Instance().SpeedBasedElevationEnabled ? scene.BouncyBallPhysicsMat
                                                                                  : scene.DefaultBallPhysicsMat);
    ToggleTrail(true);
}

void BallBehaviour::OnUpdate() {
    PhysicsBody()->WakeUp();
    if (Trail)
        Trail->Owner().SetPosition(Owner().Position());
}

void BallBehaviour::OnDestroy() {
    if (Trail)
        Trail->Owner().Destroy();
}

void BallBehaviour::PlaceAt(Vec3 position) {
    // Its size for play is set after this.
    const float radius = BallCollider()->WorldBounds().Extents().y * GameConfig::Instance().BallScale;
    Owner().SetPosition(position + Math::Up * radius);
    Owner().SetRotation(Math::LookRotation(-Math::Forward));
    PhysicsBody()->SetVelocity({});
    PhysicsBody()->SetAngularVelocity({});
    Reset();
}

void BallBehaviour::Reset() {
    IsGoal = false;
    Show(true);
}

void BallBehaviour::Show(bool visible) {
    Ref(Owner().GetInChildren<MeshRenderer>())->SetEnabled(visible);
}

void BallBehaviour::ToggleTrail(bool on) {
    if (Trail)
        Trail->Toggle(on);
}

void BallBehaviour::OnPlayerContact(Collider& other) {
    // With no listener the touch is not recorded either, so the earlier last touch remains.
    if (!(PlayerLayers & Layers::Bit(other.Owner().Layer())) || BallCollidedWithPlayer.Count() == 0 || IsGoal)
        return;
    _lastTouch = &other.Owner();
    BallCollidedWithPlayer.Raise(other, *this);
}

void BallBehaviour::OnTriggerStay(Collider& other) {
    const std::string& tag = other.Owner().Tag();
    if (IsGoal || (tag != Tags::HomeGoal && tag != Tags::AwayGoal))
        return;
    const Bounds& ball = BallCollider()->WorldBounds();
    // Both corners of the ball's box must be inside the goal's box, so a ball partly over the line
    // does not count. That is why the test repeats while the ball stays in the trigger.
    if (!other.WorldBounds().Contains(ball.Min) || !other.WorldBounds().Contains(ball.Max))
        return;
    // Set before OnGoal so that the next stay callbacks do not report the same goal again.
    IsGoal = true;
    OnGoal(other);
}

void BallBehaviour::OnGoal(Collider& goal) {
    if (!GameConfig::Instance().CnEnabled)
        ExplodeBall();
    if (Goal.Count() == 0)
        return;
    if (const Ref<MatchController> match = SceneController::Instance()->MatchController();
        match && match->BallHasOwner())
        GoalReason = GoalReason::Dribbling;
    // A recorded shooter goes before the last player to touch the ball. With neither, the event is
    // still raised with a null scorer.
    CharacterBehaviour* scorer = _lastShoot.Get();
    if (!scorer && _lastTouch)
        scorer = _lastTouch->GetInParents<CharacterBehaviour>();
    Logger.Debug(
        fmt::format("Scorer:{} - GoalReason:{}", scorer ? scorer->Owner().Name() : "", static_cast<int>(GoalReason)),
        "OnGoal");
    Goal.Raise(goal, scorer, GoalReason);
}

void BallBehaviour::OnCollisionEnter(const Collision& collision) {
    const SceneObject& other = collision.Other.Owner();
    if (other.Layer() == Layers::Named(LayerNames::BallBoundaries))
        BallCollidedWithWall.Raise(*this, collision);
    else if (other.Tag() == Tags::Crossbar)
        BallCollidedWithCrossbar.Raise(*this);
}

void BallBehaviour::ExplodeBall() {
    ToggleTrail(false);
    CoroutineController::StartCoroutine(FireGoalParticles(GoalParticles, PhysicsBody()), true);
    Show(false);
}

// Static, since the particles outlast the ball.
Routine BallBehaviour::FireGoalParticles(Ref<ParticleSystem> particles, Ref<Rigidbody> body) {
    if (!particles || !body)
        co_return;
    // Detached from the ball first, keeping the world placement, so that the ball's destruction
    // does not take the particles along. They face against the ball's velocity.
    particles->Owner().SetParent(nullptr, Keep::World);
    particles->Owner().SetRotation(Math::LookRotation(-body->Velocity()));
    particles->Play();
    // The particles may be destroyed elsewhere during the wait, so the reference is tested both
    // here and afterwards.
    co_await Until([particles] { return !particles || !particles->IsAlive(); });
    if (particles)
        particles->Owner().Destroy();
}

} // namespace Game
