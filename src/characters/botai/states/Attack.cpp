/*
 * Sends a bot after one opponent, which it reserves so that the team's other attackers choose
 * someone else. Entry starts a routine that searches until an opponent is free, and its completion
 * hook writes the reservation to the context. Acting frames then steer along a direction that is
 * renewed only when the decision timer runs out. Exit withdraws the reservation and stops a search
 * that is still going.
 */
#include "characters/botai/states/Attack.h"

#include "characters/CharacterBehaviour.h"
#include "characters/CurrentMatch.h"
#include "characters/botai/AIController.h"
#include "framework/CoroutineController.h"
#include "match/GameFieldBehaviour.h"

namespace Game::BotStates {

using namespace Engine;

using Orvanta::CoroutineController;

void Attack::OnStateEntered() {
    CoroutineController::StartCoroutine(PickTarget(), RoutineKey(), true, Hook(this, &Attack::OnTargetPicked));
    _timer = Context().ChaseDecisionCooldown();
    if (!IsMoving())
        Agent().StartMovement();
}

void Attack::StateUpdate() {
    // The search may take many frames, and until it ends there is nothing to steer by.
    if (!_target)
        return;
    if (_target->State() == CharacterStates::Tackled) {
        _target = nullptr;
        CoroutineController::StartCoroutine(PickTarget(), RoutineKey(), true);
        return;
    }
    _timer -= ActingDeltaTime();
    if (_timer <= 0.0f) {
        _targetDir = GetTargetDirection();
        _timer = Context().ChaseDecisionCooldown();
    }
    // The direction is sent on each acting frame but stays the same between decisions, so the bot
    // reacts to its target with a delay.
    Agent().MoveTowards(_targetDir);
}

// The mark is cleared only while it is still the one this state wrote; the exchange forgets the
// state's own copy in the same step.
void Attack::OnStateExited() {
    // A goal ends this state after it has put the scorer there.
    if (Context().MarkedPlayer == std::exchange(_mark, nullptr) && !Context().Is(StateMachineParameters::Goal))
        Context().MarkedPlayer = nullptr;
    if (CoroutineController::IsCoroutineRunning(RoutineKey()))
        CoroutineController::StopCoroutine(RoutineKey());
}

std::string Attack::RoutineKey() const {
    // The instance id keeps the searches of several bots apart, since routines are found by this
    // key alone.
    return "Attack" + std::to_string(InstanceId());
}

Routine Attack::PickTarget() {
    Ref<CharacterBehaviour> nearest;
    while (!nearest) {
        nearest = NearestFreeOpponent();
        // The wait comes after the search, so even a hit on the first pass reaches the target
        // field one fixed update later.
        co_await NextFixedUpdate();
    }
    _target = nearest;
}

CharacterBehaviour* Attack::NearestFreeOpponent() const {
    CharacterBehaviour* nearest = nullptr;
    for (const Ref<CharacterBehaviour>& other : Context().Field()->Players()) {
        if (!other || other->Side() == Agent().GetSide() || other->State() == CharacterStates::Tackled ||
            MarkedByAnotherPlayer(*other))
            continue;
        if (!nearest || DistanceTo(other->Owner().Position()) < DistanceTo(nearest->Owner().Position()))
            nearest = other.Get();
    }
    return nearest;
}

bool Attack::MarkedByAnotherPlayer(const CharacterBehaviour& character) const {
    const AIController& bots = CurrentMatch()->AiController();
    return std::ranges::any_of(Context().Field()->Players(), [&](const Ref<CharacterBehaviour>& other) {
        // Characters without a bot context, such as the human's, never count as markers.
        const AIContext* context = other && other->IsBot() ? bots.GetContext(*other) : nullptr;
        return context && context->MarkedPlayer == &character;
    });
}

void Attack::OnTargetPicked(bool aborted) {
    // By the time a goal is flagged the context's mark belongs to the scorer, so a late pick must
    // not overwrite it.
    if (aborted || Context().Is(StateMachineParameters::Goal))
        return;
    _targetDir = GetTargetDirection();
    Context().MarkedPlayer = _mark = _target;
}

Vec3 Attack::GetTargetDirection() const {
    const Vec3 target = _target->Owner().Position();
    // The offset applies only from afar. Close up it would steer the bot past its target.
    return DirectionTo(DistanceTo(target) <= DirectRange() ? target : target + Context().TargetOffset());
}

} // namespace Game::BotStates
