#pragma once

namespace Engine {
class Collider;
class SceneObject;
} // namespace Engine

namespace Game {

enum class Side;

enum class NetKind { Still, Cloth };

/// Adds the goal that `side` defends to a pitch, and returns the trigger that the ball must be wholly inside.
Engine::Collider& AddGoal(Engine::SceneObject& pitch, Side side, NetKind net);

} // namespace Game
