#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class Rigidbody;

/// A ball joint with limits, at its object's origin, between that object's body and another. It holds while both bodies
/// are simulated. How the two stand to each other when they are connected is the joint's rest pose.
class CharacterJoint final : public Component {
public:
    Vec3 Axis = Math::Up;     ///< Along the limb, in the object's frame.
    Vec3 Bend;                ///< Euler angles from the rest pose to the middle of the joint's range.
    float SwingLimit = 45.0f; ///< Degrees by which the axis may leave that middle.
    float TwistLimit = 20.0f; ///< Degrees either way about the axis.

    Rigidbody* ConnectedBody() const { return _connectedBody.Get(); }
    void SetConnectedBody(Rigidbody* body); ///< Null lets go.

    /// The rest pose in the connected body's frame.
    Vec3 RestPosition() const { return _restPosition; }
    Quat RestRotation() const { return _restRotation; }

    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Rigidbody> _connectedBody;
    Vec3 _restPosition;
    Quat _restRotation;
};

} // namespace Engine
