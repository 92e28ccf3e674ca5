/*
 * Runs the ball at the opponents' goal and tests for a shot on each acting frame. A shot needs a
 * full charge, a ready shot and a free way; otherwise the bot simply keeps running.
 */
#include "characters/botai/states/Dribble.h"

#include "characters/PhysicsNames.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"

namespace Game::BotStates {

using namespace Engine;

namespace {

constexpr float CorridorRadius = 2.0f;
constexpr float CorridorLength = 100.0f;

} // namespace

void Dribble::StateUpdate() {
    const Vec3 toGoal = DirectionTo(Context().OpponentGoal()->Position());
    if (!IsMoving())
        Agent().StartMovement();
    if (IsFullyCharged() && Agent().ShotReady() && FreeToShoot()) {
        // Stopping with the ball is what shoots, and the context is told afterwards.
        Agent().StopMovement();
        Context().ShotFired();
    }
    Agent().MoveTowards(toGoal);
}

bool Dribble::FreeToShoot() const {
    const SceneObject& goal = *Context().OpponentGoal();
    // Any player within 2 units of the line to the goal rules the shot out.
    if (Physics::SphereCast(Position(), CorridorRadius, DirectionTo(goal.Position()), CorridorLength,
                            Layers::Mask({LayerNames::Player})))
        return false;
    // This ray follows the bot's facing, not the line to the goal, so a bot still turning holds
    // its fire.
    return Physics::Raycast(Position() + Math::Up * CastHeight, Agent().GetTransform().Forward(),
                            Agent().GetAppropriateShootingDistance(), Layers::Bit(goal.Layer()))
        .has_value();
}

} // namespace Game::BotStates
