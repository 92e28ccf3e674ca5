#pragma once

#include "engine/core/Bounds.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace Engine {

/// A sheet of points, held along its border, that chosen spheres and capsules push aside without feeling it.
/// It starts from its rest shape whenever it is enabled or its object is moved, and costs nothing while left alone.
class Cloth final : public Component {
public:
    float Thickness = 0.3f; ///< How far the points keep off a collider; about half their spacing lets nothing slip by.

    /// `restPoints` are in the object's frame, row after row of `columns` points.
    Cloth(int columns, std::vector<Vec3> restPoints);
    ~Cloth() override;

    int Columns() const { return _columns; }

    /// Like the rest points, as they are now.
    const std::vector<Vec3>& Points() const { return _points; }
    Event<> Moved; ///< The points have changed.

    /// Colliders that are gone or switched off are passed over.
    void SetSphereColliders(std::vector<Ref<Collider>> spheres) { _spheres = std::move(spheres); }
    void SetCapsuleColliders(std::vector<Ref<Collider>> capsules) { _capsules = std::move(capsules); }

    void OnEnable() override { Rest(); }
    void OnFixedUpdate() override;

private:
    struct Simulation;

    void Rest();
    void StartSimulation();
    bool PushAside(const Collider& collider);

    int _columns;
    std::vector<Vec3> _restPoints;
    std::vector<Vec3> _points;
    std::vector<Ref<Collider>> _spheres;
    std::vector<Ref<Collider>> _capsules;
    Bounds _reach; ///< In the world; colliders outside cannot touch the sheet.
    std::uint32_t _placement = 0;
    float _secondsUntouched = 0.0f;
    std::unique_ptr<Simulation> _simulation; ///< None while at rest.
};

} // namespace Engine
