/*
 * Ties joints to bodies and unties them again; both functions act only on the joint's connected
 * body.
 */
#pragma once

#include "engine/core/Log.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/scene/SceneObject.h"

namespace Game::JointUtils {

/// Connects the object's joint to another body.
inline void AdjustJoint(Engine::SceneObject& object, Engine::Rigidbody& body) {
    if (auto* joint = object.Get<Engine::CharacterJoint>())
        joint->SetConnectedBody(&body);
    else
        Engine::Log::Warning("There is no Joint attached to this game object");
}

// The joint component itself stays on its object, so AdjustJoint can connect it again.
inline void DestroyJoint(Engine::CharacterJoint& joint) {
    joint.SetConnectedBody(nullptr);
}

} // namespace Game::JointUtils
