/*
 * Keeps a goal's cloth net supplied with colliders and swaps it for a still net while the stadium
 * changes size. It works purely from static events of the ball, the match and the field. Each
 * change of colliders or scale ends in a restart of the cloth.
 */
#include "match/GoalNetBehaviour.h"

#include "characters/CharacterBehaviour.h"
#include "engine/core/Log.h"
#include "engine/physics/Cloth.h"
#include "engine/scene/SceneObject.h"
#include "match/BallBehaviour.h"
#include "match/MatchController.h"

namespace Game {
using namespace Engine;

void GoalNetBehaviour::OnCreate() {
    BallBehaviour::ActiveStatusChanged.Subscribe(this, &GoalNetBehaviour::OnBallActiveStatusChanged);
    MatchController::GoalScored.Subscribe(this, [this](GoalReason, CharacterBehaviour*, Side) { OnScaleStop(); });
    MatchController::TimeUp.Subscribe(this, &GoalNetBehaviour::OnScaleStop);
    GameFieldBehaviour::ScaleStarted.Subscribe(this, &GoalNetBehaviour::OnScaleStart);
    GameFieldBehaviour::ScaleStopped.Subscribe(this, &GoalNetBehaviour::OnScaleStop);
    GameFieldBehaviour::FieldScaleReseted.Subscribe(this, &GoalNetBehaviour::ResetNet);
    GameFieldBehaviour::TeamsSpawned.Subscribe(this, &GoalNetBehaviour::OnTeamsSpawned);
}

// Switching the cloth's object off and on makes the simulation begin again from its rest shape.
void GoalNetBehaviour::ResetNet() {
    GoalNetCloth->Owner().SetActive(false);
    GoalNetCloth->Owner().SetActive(true);
}

void GoalNetBehaviour::OnBallActiveStatusChanged(BallBehaviour& ball, bool active) {
    if (active)
        _interactableSphereColliders.push_back(ball.BallCollider());
    else if (std::erase(_interactableSphereColliders, ball.BallCollider()) == 0)
        Log::Message("Collider doesn't exists");
    // The cloth is given the whole list each time, so several active balls can push the net
    // together.
    GoalNetCloth->SetSphereColliders(_interactableSphereColliders);
    ResetNet();
}

void GoalNetBehaviour::OnTeamsSpawned(const GameFieldBehaviour::Characters& characters) {
    std::vector<Ref<Collider>> capsules;
    for (const Ref<CharacterBehaviour>& character : characters) {
        // Empty slots and inactive characters are left out. The new list replaces that of the
        // previous teams.
        if (character && character->Owner().ActiveInHierarchy())
            capsules.push_back(character->CharacterCollider());
    }
    GoalNetCloth->SetCapsuleColliders(std::move(capsules));
    ResetNet();
}

void GoalNetBehaviour::OnScaleStart() {
    GoalNetCloth->Owner().SetActive(false);
    DummyNet->SetActive(true);
}

// A goal, the end of time and the field's own event can all lead here for one shrinking. Repeating
// it does no more than restart the cloth.
void GoalNetBehaviour::OnScaleStop() {
    DummyNet->SetActive(false);
    ResetNet();
}

} // namespace Game
