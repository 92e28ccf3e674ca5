#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <optional>
#include <vector>

namespace Engine {

/// Several things that a camera is to keep in the picture together.
class TargetGroup : public Component {
public:
    struct Member {
        Ref<SceneObject> Target;
        float Weight = 1.0f; ///< How strongly it draws the middle of the picture to itself.
        float Radius = 0.0f;

        bool Counts() const { return Target && Weight > 0.0f; }
    };

    std::vector<Member> Members;

    /// The weighted mean of the members' positions; none while the group is disabled or has nobody left.
    std::optional<Vec3> Center() const;
};

} // namespace Engine
