/*
 * Works out where an away defender stands while it marks a zone, and when it should give that up
 * and go for the ball. Both decisions read the ball afresh from the current game field on each
 * call, so a field with a ball must exist.
 */
#include "characters/botai/DefenceHelper.h"

#include "characters/CurrentMatch.h"
#include "engine/physics/Collider.h"
#include "match/BallBehaviour.h"
#include "match/GameFieldBehaviour.h"

namespace Game::DefenceHelper {

using namespace Engine;

int GetWing(float horizontalDisplacement) {
    constexpr float Middle = 0.25f;
    // Exactly 0.25 still counts as the middle: 0.3 gives 1 - 0 = 1, 0.25 gives 0 and -0.3 gives 0
    // - 1 = -1.
    return (horizontalDisplacement > Middle) - (horizontalDisplacement < -Middle);
}

bool ShouldChaseTarget(const INpcAgent& agent, float zDefenseLastLine, float desiredDefensiveMargin) {
    const GameFieldBehaviour& field = *SceneController::Instance()->CurrentGameField();
    const Vec3 ball = field.Ball()->Owner().Position();
    const float middle = field.Owner().Position().x;
    const int wing = GetWing(agent.GetTransform().Position().x - middle);
    return (wing != 0 && wing != GetWing(ball.x - middle) && !CurrentMatch()->BallHasOwner()) ||
           zDefenseLastLine - ball.z < desiredDefensiveMargin;
}

Vec3 PickDefensivePosition(const INpcAgent& agent, float markingOffset, float desiredDefensiveMargin) {
    const GameFieldBehaviour& field = *SceneController::Instance()->CurrentGameField();
    const Vec3 ball = field.Ball()->Owner().Position();
    const Vec3 toGoal = field.AwayGoalCollider()->Owner().Position() - ball;
    const Vec3 direction = Math::Normalized(toGoal);
    const float side = Math::Sign(agent.GetTransform().Position().x - ball.x);
    // The clamp keeps the point between ball and goal: with a margin of 20 and the goal 12 away,
    // it lies 12 along the way.
    return ball + direction * Math::Clamp(desiredDefensiveMargin, 0.0f, glm::length(toGoal)) +
           glm::cross(direction, Math::Up) * side * markingOffset;
}

} // namespace Game::DefenceHelper
