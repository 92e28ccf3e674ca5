/*
 * Mirrors the colliders, bodies and joints that sign in as solids and constraints in a Bullet
 * world, and steps that world. Signing in or out only edits pointer lists and sets `_invalid`; the
 * next step rebuilds what the lists no longer match before Bullet runs. Frame-loop callbacks drive
 * the cycle: solids are shown at fraction 1 before physics, then the step runs, and afterwards
 * they are shown at the fixed-step fraction. Contacts and trigger overlaps of a step gather in
 * `_touches`, which sends the messages once the simulation is done.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MovingSolid.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Engine {
namespace {

// Counts the ancestors by recursion: a root gives 0, its child 1, its grandchild 2.
int Depth(const SceneObject& object) {
    return object.Parent() ? Depth(*object.Parent()) + 1 : 0;
}

template <class Solids>
bool Holds(const Solids& solids, const Collider* collider) {
    return std::ranges::any_of(solids, [collider](const auto& solid) { return solid->Source() == collider; });
}

} // namespace

PhysicsWorld::PhysicsWorld() : _bullet(std::make_unique<BulletWorld>()) {
    FrameLoop::Add(Phase::BeforePhysics, [this] { Show(1.0f); });
    FrameLoop::Add(Phase::PhysicsStep, [this] { Step(); });
    FrameLoop::Add(Phase::AfterPhysics, [this] { Show(Time::FixedStepFraction()); });
}

PhysicsWorld::~PhysicsWorld() {
    // Constraints must leave Bullet's world before they are freed. The members then go in reverse
    // order of declaration, so `_bullet` outlives the solids, whose destructors still call into
    // it.
    DropLinks();
}

void PhysicsWorld::Add(Collider& collider) {
    _colliders.push_back(&collider);
    Invalidate();
}

void PhysicsWorld::Remove(Collider& collider) {
    std::erase(_colliders, &collider);
    Invalidate();
}

void PhysicsWorld::Add(Rigidbody& body) {
    _bodies.push_back(&body);
    Invalidate();
}

void PhysicsWorld::Remove(Rigidbody& body) {
    std::erase(_bodies, &body);
    Invalidate();
}

void PhysicsWorld::Add(CharacterJoint& joint) {
    _joints.push_back(&joint);
    Invalidate();
}

void PhysicsWorld::Remove(CharacterJoint& joint) {
    std::erase(_joints, &joint);
    Invalidate();
}

void PhysicsWorld::Rebuild() {
    // The flag is cleared first, so an `Invalidate` that arrives during the work leads to another
    // rebuild in the next step.
    if (!std::exchange(_invalid, false))
        return;
    // Constraints refer to the Bullet bodies inside the solids, so they go before any solid is
    // erased.
    DropLinks();
    RebuildSolids();
    // Since every link is made anew, each solid starts unjointed and `Link` marks those it joins.
    // Bodies are woken because what they rested on may have gone.
    for (const auto& solid : _moving) {
        solid->SetJointed(false);
        solid->Body()->WakeUp();
    }
    for (const CharacterJoint* joint : _joints)
        Link(*joint);
}

// Solids that are still right stay, so that their contacts and interpolation carry on.
void PhysicsWorld::RebuildSolids() {
    std::erase_if(_moving,
                  [this](const auto& solid) { return !solid->Body() || solid->Source() != ShapeOf(*solid->Body()); });
    for (Rigidbody* body : _bodies) {
        if (!SolidOf(body))
            _moving.push_back(std::make_unique<MovingSolid>(_bullet->Get(), *body, ShapeOf(*body)));
    }
    // `Show` relies on parents coming first. The sort is stable, so solids of equal depth keep
    // their order from one rebuild to the next.
    std::ranges::stable_sort(_moving, {}, [](const auto& solid) { return Depth(solid->Body()->Owner()); });

    // Needs `_moving` to be settled, because a collider that is the shape of a moving solid must
    // not become a fixed one too. Triggers get no solid; `_touches` tests them for overlap itself.
    const auto isFixed = [this](const Collider* collider) {
        return collider && collider->IsLive() && !collider->IsTrigger() && !Holds(_moving, collider);
    };
    std::erase_if(_fixed, [&](const auto& solid) { return !isFixed(solid->Source()); });
    for (Collider* collider : _colliders) {
        if (isFixed(collider) && !Holds(_fixed, collider))
            _fixed.push_back(std::make_unique<FixedSolid>(_bullet->Get(), *collider));
    }
}

// The first non-trigger collider on the body's own object, in signing-in order, is its shape.
// Colliders on child objects do not count, so `RebuildSolids` makes fixed solids of them.
Collider* PhysicsWorld::ShapeOf(const Rigidbody& body) const {
    const auto shape = std::ranges::find_if(_colliders, [&](const Collider* collider) {
        return &collider->Owner() == &body.Owner() && !collider->IsTrigger();
    });
    return shape == _colliders.end() ? nullptr : *shape;
}

MovingSolid* PhysicsWorld::SolidOf(const Rigidbody* body) const {
    const auto match = std::ranges::find_if(_moving, [body](const auto& solid) { return solid->Body() == body; });
    return match == _moving.end() ? nullptr : match->get();
}

// Makes no link unless both ends have a moving solid. A null body finds none, as `RebuildSolids`
// has already erased the solids without a body.
void PhysicsWorld::Link(const CharacterJoint& joint) {
    MovingSolid* connected = SolidOf(joint.ConnectedBody());
    MovingSolid* own = connected ? SolidOf(joint.Owner().Get<Rigidbody>()) : nullptr;
    if (!own)
        return;

    // Bullet twists about the x axis of the two frames, which it wants relative to the centres of mass.
    const Quat axes = Math::FromToRotation(Math::Right, joint.Axis);
    // With a rest position of (0, 1, 0), a scale of 2 and a centre offset of (0, 0.5, 0), the
    // anchor is (0, 2, 0) and the connected frame sits at (0, 1.5, 0).
    const Vec3 anchor = joint.RestPosition() * joint.ConnectedBody()->Owner().WorldScale();
    auto link = std::make_unique<btConeTwistConstraint>(
        connected->Bullet(), own->Bullet(),
        BulletPose(anchor - connected->CenterOffset(), joint.RestRotation() * Math::Euler(joint.Bend) * axes),
        BulletPose(-own->CenterOffset(), axes));
    const float swing = joint.SwingLimit * Math::DegToRad;
    link->setLimit(swing, swing, joint.TwistLimit * Math::DegToRad);
    // The `true` turns off collisions between the two linked bodies.
    _bullet->Get().addConstraint(link.get(), true);
    _links.push_back(std::move(link));
    own->SetJointed(true);
    connected->SetJointed(true);
}

void PhysicsWorld::DropLinks() {
    for (const auto& link : _links)
        _bullet->Get().removeConstraint(link.get());
    _links.clear();
}

void PhysicsWorld::Step() {
    Rebuild();
    bool sceneryMoved = false;
    // All fixed solids catch up before the first body is looked at. If one moved, every body
    // wakes, since a sleeping one would not notice that its support is gone.
    for (const auto& solid : _fixed)
        sceneryMoved |= solid->Follow();
    for (const auto& solid : _moving) {
        if (sceneryMoved)
            solid->Body()->WakeUp();
        solid->BeginStep();
    }

    // With 0 substeps Bullet advances by exactly the time given, in one step, without its own
    // accumulator or interpolation.
    _bullet->Get().stepSimulation(Time::FixedDeltaTime, 0);

    for (const auto& solid : _moving)
        solid->EndStep();
    CollectContacts();
    _touches.AddTriggerOverlaps(_colliders);
    _touches.SendMessages();
}

void PhysicsWorld::CollectContacts() {
    btDispatcher& dispatcher = *_bullet->Get().getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        // A manifold can outlast the touch while the bounding boxes still overlap, so one without
        // points is no contact.
        if (manifold.getNumContacts() == 0 || !dispatcher.needsResponse(manifold.getBody0(), manifold.getBody1()))
            continue;
        const Solid& a = Solid::Of(*manifold.getBody0());
        const Solid& b = Solid::Of(*manifold.getBody1());
        const btManifoldPoint& point = manifold.getContactPoint(0);
        // Bullet's normal on B points towards A, as `AddContact` wants. The velocities are from
        // before the step because the solver has already changed the present ones: a falling at
        // (0, -5, 0) onto a resting b gives (0, 5, 0).
        _touches.AddContact(*a.Source(), *b.Source(), FromBullet(point.getPositionWorldOnB()),
                            FromBullet(point.m_normalWorldOnB), b.VelocityBeforeStep() - a.VelocityBeforeStep());
    }
}

// In two passes, since showing a parent moves the objects of the bodies below it.
void PhysicsWorld::Show(float fraction) {
    for (const auto& solid : _moving) {
        // A solid can outlive its body until the next rebuild, hence the null check in both
        // passes.
        if (solid->Body())
            solid->AdoptPlacement();
    }
    for (const auto& solid : _moving) {
        if (solid->Body())
            solid->Show(fraction);
    }
}

} // namespace Engine
