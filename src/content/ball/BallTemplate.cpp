#include "content/ball/BallTemplate.h"

#include "content/ball/BallLooks.h"
#include "content/effects/Effects.h"
#include "engine/scene/SceneObject.h"

namespace Game {

using namespace Engine;

Template MakeBallTemplate(const std::string& name, const BallLooks& looks) {
    return {name, [looks](SceneObject& ball) {
                looks.AddTo(ball);
                Effects::AddGoalBurst(ball);
                Effects::AddBallTrail(ball.AddChild("Trail"), looks.Trail);
                // TODO: the body, the colliders, BallBehaviour and BallTrailBehaviour.
            }};
}

} // namespace Game
