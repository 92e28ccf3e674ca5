#pragma once

#include "engine/core/Global.h"
#include "engine/physics/Touches.h"

#include <memory>
#include <vector>

class btTypedConstraint;

namespace Engine {

class BulletWorld;
class CharacterJoint;
class FixedSolid;
class MovingSolid;
class Rigidbody;

/// Runs the simulation; only the physics components talk to it. They sign in and out at any time, and Bullet's world is
/// brought into line before the next step, so no callback ever changes it under Bullet's feet.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body); ///< Only while it is not kinematic.
    void Remove(Rigidbody& body);
    void Add(CharacterJoint& joint);
    void Remove(CharacterJoint& joint);

    /// Tells that the role of something signed in has changed.
    void Invalidate() { _invalid = true; }

    /// The live ones, in the order in which they were enabled.
    const std::vector<Collider*>& Colliders() const { return _colliders; }
    int BodyCount() const { return static_cast<int>(_bodies.size()); }

private:
    void Rebuild();
    void RebuildSolids();
    void Link(const CharacterJoint& joint);
    void DropLinks();
    Collider* ShapeOf(const Rigidbody& body) const;
    MovingSolid* SolidOf(const Rigidbody* body) const;

    void Step();
    void CollectContacts();
    void Show(float fraction);

    std::vector<Collider*> _colliders;
    std::vector<Rigidbody*> _bodies;
    std::vector<CharacterJoint*> _joints;
    bool _invalid = false;
    Touches _touches;

    std::unique_ptr<BulletWorld> _bullet;
    std::vector<std::unique_ptr<FixedSolid>> _fixed;
    std::vector<std::unique_ptr<MovingSolid>> _moving; ///< Parents before their children.
    std::vector<std::unique_ptr<btTypedConstraint>> _links;
};

} // namespace Engine
