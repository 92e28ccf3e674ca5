/*
 * Runs the bot towards the human or the opposing goal, chosen afresh on each update, and stops it
 * once it is fully charged, ready to shoot and facing that aim. Entry settles which goal that is
 * and whether the human is a team mate, and the updates rely on both.
 */
#include "characters/botai/states/TossTheBallAway.h"

#include "characters/CharacterBehaviour.h"
#include "characters/PhysicsNames.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "match/GameFieldBehaviour.h"

namespace Game::BotStates {

using namespace Engine;

namespace {

constexpr float ShootingAngleThreshold = 10.0f;
constexpr float LaneRadius = 3.0f;

} // namespace

void TossTheBallAway::OnStateEntered() {
    const GameFieldBehaviour& field = *Context().Field();
    _opponentGoal = &(Agent().GetSide() == Side::Home ? field.AwayGoalCollider() : field.HomeGoalCollider())->Owner();
    _teamHasPlayer = Human().Side() == Agent().GetSide();
}

void TossTheBallAway::StateUpdate() {
    const Vec3 toHuman = DirectionTo(Human().Owner().Position());
    const Vec3 aim = PassAvailability(toHuman) ? toHuman : DirectionTo(_opponentGoal->Position());
    Agent().MoveTowards(aim);
    if (IsFullyCharged() && Agent().ShotReady() && IsDirectionSuitableForShooting(aim))
        Agent().StopMovement();
}

bool TossTheBallAway::PassAvailability(Vec3 toHuman) const {
    if (!_teamHasPlayer || !IsDirectionSuitableForPassing(toHuman))
        return false;
    // The cast sees the player layer only and reports what it meets first, so another player in
    // the lane, or a human beyond shooting distance, turns the aim to the goal.
    const auto hit = Physics::SphereCast(Position() + Math::Up * CastHeight, LaneRadius, toHuman,
                                         Agent().GetAppropriateShootingDistance(), Layers::Mask({LayerNames::Player}));
    return hit && &hit->Target->Owner() == &Human().Owner();
}

bool TossTheBallAway::IsDirectionSuitableForPassing(Vec3 direction) const {
    // A positive dot product means less than 90 degrees off the goal's direction, which rules out
    // passing backwards.
    return glm::dot(direction, DirectionTo(_opponentGoal->Position())) > 0.0f;
}

bool TossTheBallAway::IsDirectionSuitableForShooting(Vec3 direction) const {
    return Math::Angle(direction, Agent().GetTransform().Forward()) < ShootingAngleThreshold;
}

} // namespace Game::BotStates
