#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Layers.h"

#include <optional>
#include <vector>

namespace Engine {

class Collider;

/// Where a cast met a collider.
struct RaycastHit {
    Collider* Target = nullptr;
    Vec3 Point;
    Vec3 Normal;
    float Distance = 0.0f; ///< How far the ray or the sphere's centre had come.
};

/// The settings of the simulation, and questions about what is where.
namespace Physics {

Vec3 Gravity();
void SetGravity(Vec3 gravity);

/// All layers meet until told otherwise. The matrix and the ignored pairs hold for contacts and triggers, not casts.
bool LayersCollide(int a, int b);
void IgnoreLayerCollision(int a, int b, bool ignore = true);
void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);

// The queries see every live collider on the mask's layers where it is right now, triggers included. A cast skips the
// colliders that it starts in, and finds nothing without a direction.

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float distance, LayerMask layers = Layers::All);
std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float distance,
                                     LayerMask layers = Layers::All);

/// Nearest first.
std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float distance, LayerMask layers = Layers::All);

/// In the order in which they were enabled.
std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers = Layers::All);

} // namespace Physics
} // namespace Engine
