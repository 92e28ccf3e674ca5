/*
 * Carries out the wishes of the decision graph's states on the character and answers their
 * questions about it. Nearly all methods hand the call straight over; the search for the closest
 * opponent is the one that computes something. The character is dereferenced without a test, so it
 * must exist as long as the states run.
 */
#include "characters/botai/AiAgent.h"
#include "characters/AnimationBehaviour.h"
#include "characters/CharacterBehaviour.h"
#include "engine/animation/StateMachine.h"
#include "engine/physics/Rigidbody.h"
#include "match/GameFieldBehaviour.h"

namespace Game {

using namespace Engine;

StateMachine* AiAgent::GetStateMachine() const {
    return GetTransform().Get<StateMachine>();
}

StateMachine& AiAgent::AddStateMachine() {
    return GetTransform().Add<StateMachine>();
}

SceneObject& AiAgent::GetTransform() const {
    return _character->Owner();
}

Rigidbody& AiAgent::GetPhysicsBody() const {
    return *_character->PhysicsBody();
}

SceneObject* AiAgent::GetClosestOpponent() const {
    SceneObject* closest = nullptr;
    // Starting at infinity lets the first opponent win whatever its distance. Without an opponent
    // the result is null, and of two equally near ones the earlier in the list stays.
    float closestDistance = std::numeric_limits<float>::infinity();
    for (const Ref<CharacterBehaviour>& other : _context.Field()->Players()) {
        // Skips players that are gone, team-mates and the bot itself, which is on its own side.
        if (!other || other->Side() == GetSide())
            continue;
        const float distance = glm::distance(other->Owner().Position(), GetTransform().Position());
        if (distance < closestDistance) {
            closest = &other->Owner();
            closestDistance = distance;
        }
    }
    return closest;
}

SceneObject& AiAgent::GetInitialPosition() const {
    return *_character->InitialPosition;
}

float AiAgent::GetAppropriateShootingDistance() const {
    return _character->ShootDistance();
}

float AiAgent::BallCatchingAbility() const {
    return _character->SnappingAngle;
}

void AiAgent::SetBallCatchingAbility(float angle) {
    // Written straight to the character, so the value stays until somebody writes it again.
    _character->SnappingAngle = angle;
}

Side AiAgent::GetSide() const {
    return _character->Side();
}

CharacterStates AiAgent::GetState() const {
    return _character->State();
}

bool AiAgent::ShotReady() const {
    return _character->ShootReady();
}

void AiAgent::StartMovement() {
    _character->StartRunning();
}

void AiAgent::StopMovement() {
    _character->StopRunning();
}

void AiAgent::MoveTowards(Vec3 direction) {
    // Sets the direction only; whether the character runs is up to StartMovement and StopMovement.
    _character->SetTargetDirection(direction);
}

void AiAgent::DashForward() {
    _character->SlideTackle();
}

void AiAgent::CelebratingDash(float multiplier) {
    _character->CelebratingSlide(multiplier);
    _character->Animation()->SetSlideOnKneeToggle(true);
}

void AiAgent::ToggleCallForPass(bool toggle) {
    // Without an animation the request is dropped.
    if (const Ref<AnimationBehaviour> animation = _character->Animation())
        animation->CallForPass(toggle);
}

} // namespace Game
