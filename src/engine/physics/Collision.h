#pragma once

#include "engine/core/Math.h"

namespace Engine {

class Collider;
class Rigidbody;

/// A contact as one of its two sides sees it. Valid during the callback only.
struct Collision {
    Collider& Other;
    Rigidbody* OtherBody = nullptr;
    Vec3 Point;
    Vec3 Normal;           ///< Points away from `Other`.
    Vec3 RelativeVelocity; ///< Of `Other` as seen from this side, before the step resolved the contact.
};

} // namespace Engine
