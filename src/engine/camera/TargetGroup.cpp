/*
 * Averages the members' positions by weight, leaving out those that do not count.
 */
#include "engine/camera/TargetGroup.h"

#include "engine/scene/SceneObject.h"

namespace Engine {

std::optional<Vec3> TargetGroup::Center() const {
    Vec3 sum;
    float weight = 0.0f;
    for (const Member& member : Members) {
        if (member.Counts()) {
            sum += member.Target->Position() * member.Weight;
            weight += member.Weight;
        }
    }
    // With nobody counted the weight is still 0 and cannot divide the sum.
    if (!Enabled() || weight == 0.0f)
        return std::nullopt;
    return sum / weight;
}

} // namespace Engine
