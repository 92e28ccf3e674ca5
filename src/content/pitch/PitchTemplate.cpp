#include "content/pitch/PitchTemplate.h"

#include "content/pitch/PitchDimensions.h"
#include "content/stadiums/GoalLooks.h"
#include "content/stadiums/StadiumLooks.h"
#include "content/stadiums/StadiumStyle.h"
#include "engine/scene/SceneObject.h"

namespace Game {

using namespace Engine;
using namespace PitchDimensions;

Template MakePitchTemplate(int id, const StadiumStyle& style) {
    return {"Stadium" + std::to_string(id), [style](SceneObject& pitch) {
                StadiumLooks::AddTo(pitch, style);
                for (const float end : {-1.0f, 1.0f}) {
                    SceneObject& goal = pitch.AddChild("Goal", {0.0f, 0.0f, end * HalfLength});
                    goal.SetLocalRotation(Math::LookRotation(end * Math::Forward));
                    goal.SetLocalScale(Vec3(GoalRootScale));
                    GoalLooks::AddFrame(goal);
                    GoalLooks::AddStillNet(goal);
                }
                // TODO: the colliders, the cloth-net goals, the spawn points and GameFieldBehaviour.
            }};
}

} // namespace Game
