/*
 * Runs a sheet as a Bullet soft body that is stepped by hand. Each fixed update first returns the
 * sheet to rest if its object has moved or nothing has touched it for a while, then steps the
 * simulation if there is one, then lets the colliders push the points. The first collider to come
 * within reach creates the simulation. Bullet's nodes are in world space, the published points in
 * the object's frame.
 */
#include "engine/physics/Cloth.h"

#include "engine/core/Time.h"
#include "engine/physics/BulletShape.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

#include <BulletSoftBody/btSoftBody.h>

#include <algorithm>

namespace Engine {
namespace {

constexpr float Stiffness = 0.2f;
constexpr float Damping = 0.08f;

/// The pull towards the rest shape, in 1/s². It stands in for the weight and tension that gave the sheet that shape.
constexpr float RestPull = 110.0f;

constexpr float MaxBulge = 2.0f;
constexpr float SettleSeconds = 3.0f;

} // namespace

struct Cloth::Simulation {
    explicit Simulation(std::vector<btVector3> rest)
        : Rest(std::move(rest)), Sheet(&Surroundings, static_cast<int>(Rest.size()), Rest.data(), nullptr) {
        Surroundings.m_gravity.setZero();
    }

    // The order of these members matters: Sheet reads Rest and keeps a pointer to Surroundings
    // while it is constructed, so both must exist before it.
    std::vector<btVector3> Rest;
    btSoftBodyWorldInfo Surroundings;
    btSoftBody Sheet;
};

Cloth::Cloth(int columns, std::vector<Vec3> restPoints)
    : _columns(columns), _restPoints(std::move(restPoints)), _points(_restPoints) {}

Cloth::~Cloth() = default;

void Cloth::Rest() {
    _placement = Owner().PlacementVersion();
    // There must be at least one rest point, as at(0) throws on an empty list.
    _reach = Bounds::Around(Owner().LocalToWorld(_restPoints.at(0)), {});
    for (const Vec3& point : _restPoints)
        _reach.Include(Owner().LocalToWorld(point));
    _reach = Bounds::Around(_reach.Center(), _reach.Size() + 2.0f * MaxBulge);
    _simulation.reset();
    _points = _restPoints;
    Moved.Raise();
}

void Cloth::StartSimulation() {
    std::vector<btVector3> rest;
    for (const Vec3& point : _restPoints)
        rest.push_back(ToBullet(Owner().LocalToWorld(point)));
    _simulation = std::make_unique<Simulation>(std::move(rest));

    btSoftBody& sheet = _simulation->Sheet;
    sheet.m_materials[0]->m_kLST = Stiffness;
    sheet.m_cfg.kDP = Damping;
    sheet.m_cfg.piterations = 2;
    const int count = sheet.m_nodes.size();
    for (int i = 0; i < count; ++i) {
        // The border gets mass 0, which Bullet treats as immovable. With 4 columns and 12 points,
        // only points 5 and 6 are free.
        const bool lastColumn = i % _columns == _columns - 1;
        const bool lastRow = i + _columns >= count;
        const bool held = lastColumn || lastRow || i % _columns == 0 || i < _columns;
        sheet.setMass(i, held ? 0.0f : 1.0f);
    }
    for (int i = 0; i < count; ++i) {
        const auto link = [&](int other) {
            // A link between two held points could move neither, so it is left out.
            if (sheet.getMass(i) + sheet.getMass(other) > 0.0f)
                sheet.appendLink(i, other);
        };
        if (i % _columns < _columns - 1)
            link(i + 1);
        if (i + _columns < count)
            link(i + _columns);
    }
    // Left to its first step, Bullet would measure the links after they have been pushed.
    sheet.updateConstants();
    sheet.m_bUpdateRtCst = false;
}

bool Cloth::PushAside(const Collider& collider) {
    // Reaching the box is enough to count as a touch, even if no point ends up being pushed.
    if (!collider.IsLive() || !Intersect(collider.WorldBounds(), _reach))
        return false;
    if (!_simulation)
        StartSimulation();

    const Volume& volume = collider.WorldVolume();
    const Vec3 axis = volume.Rotation * Math::Up;
    const float clearance = volume.Radius + Thickness;
    btSoftBody::tNodeArray& nodes = _simulation->Sheet.m_nodes;
    for (int i = 0; i < nodes.size(); ++i) {
        const Vec3 fromCenter = FromBullet(nodes[i].m_x) - volume.Center;
        // This is the offset from the nearest point of the capsule's core line. A sphere has a
        // HalfSize.y of 0, so its line shrinks to the centre.
        const Vec3 away =
            fromCenter - axis * Math::Clamp(glm::dot(fromCenter, axis), -volume.HalfSize.y, volume.HalfSize.y);
        // With a radius of 0.5 and a thickness of 0.3, a point 0.6 from the core line is 0.2 too
        // deep and moves out by that much.
        const float depth = clearance - glm::length(away);
        if (depth > 0.0f && nodes[i].m_im > 0.0f) {
            const btVector3 push = ToBullet(Math::Normalized(away) * depth);
            nodes[i].m_x += push;
            // The point also gains the speed that the shift amounts to: 0.2 in a step of 0.02 s
            // adds 10 units per second.
            nodes[i].m_v += push / Time::FixedDeltaTime;
        }
    }
    return true;
}

void Cloth::OnFixedUpdate() {
    _secondsUntouched += Time::FixedDeltaTime;
    if (Owner().PlacementVersion() != _placement || (_simulation && _secondsUntouched > SettleSeconds))
        Rest();

    if (_simulation) {
        btSoftBody& sheet = _simulation->Sheet;
        // Free points have mass 1, so the force equals the acceleration; held ones ignore it.
        for (int i = 0; i < sheet.m_nodes.size(); ++i)
            sheet.addForce((_simulation->Rest[i] - sheet.m_nodes[i].m_x) * RestPull, i);
        sheet.predictMotion(Time::FixedDeltaTime);
        sheet.solveConstraints();
    }
    // Pushing comes after the solver, so the points published below already include it.
    for (const auto* colliders : {&_spheres, &_capsules}) {
        for (const Ref<Collider>& collider : *colliders) {
            if (collider && PushAside(*collider))
                _secondsUntouched = 0.0f;
        }
    }
    // At rest there is nothing to copy, and Rest has already raised Moved if it ran.
    if (!_simulation)
        return;
    for (int i = 0; i < _simulation->Sheet.m_nodes.size(); ++i)
        _points[i] = Owner().WorldToLocal(FromBullet(_simulation->Sheet.m_nodes[i].m_x));
    Moved.Raise();
}

} // namespace Engine
