#pragma once

#include "engine/physics/Solid.h"

namespace Engine {

class Rigidbody;

/// A simulated body. Its object shows the true pose during the physics steps and an interpolated one in between.
class MovingSolid final : public Solid {
public:
    MovingSolid(btDiscreteDynamicsWorld& world, Rigidbody& body, Collider* source);

    /// Null once the body has been destroyed or switched in any way, which makes this solid obsolete.
    Rigidbody* Body() const;

    /// From the object's origin to the centre of mass, in the object's axes and in world units.
    Vec3 CenterOffset() const { return _centerOffset; }

    /// A jointed body is not held back at the point of a hit, since that would tear it from its neighbours.
    void SetJointed(bool jointed) { _jointed = jointed; }

    /// Takes over whatever the game did to the object's placement since `Show`.
    void AdoptPlacement();

    /// Places the object between the poses before (0) and after (1) the last step. Parents must come first.
    void Show(float fraction);

    void BeginStep();
    void EndStep();

private:
    struct Pose {
        Vec3 Position;
        Quat Rotation;
    };

    void MeasureCenter();
    void ApplyMass();

    Ref<Rigidbody> _body;
    int _revision;
    Vec3 _centerOffset;
    Pose _previous, _current, _shown;
    bool _placed = true; ///< Bullet has yet to hear of `_current`.
    bool _jointed = false;
};

} // namespace Engine
