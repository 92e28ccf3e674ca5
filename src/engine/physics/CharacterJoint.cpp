/*
 * Measures the joint's rest pose against the connected body and tells the physics world when the
 * joint comes, goes or changes partner.
 */
#include "engine/physics/CharacterJoint.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void CharacterJoint::SetConnectedBody(Rigidbody* body) {
    _connectedBody = body;
    // Letting go keeps the old rest pose; the next connection measures it anew.
    if (body) {
        _restPosition = body->Owner().WorldToLocal(Owner().Position());
        _restRotation = glm::conjugate(body->Owner().Rotation()) * Owner().Rotation();
    }
    if (IsLive())
        Global<PhysicsWorld>().Invalidate();
}

void CharacterJoint::OnEnable() {
    Global<PhysicsWorld>().Add(*this);
}

void CharacterJoint::OnDisable() {
    Global<PhysicsWorld>().Remove(*this);
}

} // namespace Engine
