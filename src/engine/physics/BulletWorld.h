#pragma once

#include <btBulletDynamicsCommon.h>

namespace Engine {

/// Bullet's world, set up to obey the colliders' layers and materials and to repeat a run exactly.
class BulletWorld {
public:
    BulletWorld();

    btDiscreteDynamicsWorld& Get() { return _world; }

private:
    /// Filters here, not in the broad phase, so that a change of the matrix holds at once for pairs already found.
    class Dispatcher final : public btCollisionDispatcher {
    public:
        using btCollisionDispatcher::btCollisionDispatcher;
        bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
        bool needsResponse(const btCollisionObject* a, const btCollisionObject* b) override;
    };

    class World final : public btDiscreteDynamicsWorld {
    public:
        using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

        /// Predicted contacts would brake a fast ball ahead of a wall and so rob it of its bounce. Without them it is
        /// stopped at the wall with its speed intact, and bounces in the next step.
        void createPredictiveContacts(btScalar) override {}
    };

    btDefaultCollisionConfiguration _configuration;
    Dispatcher _dispatcher;
    bt32BitAxisSweep3 _broadPhase; ///< The tree-based one orders its nodes by their addresses.
    btSequentialImpulseConstraintSolver _solver;
    World _world;
};

} // namespace Engine
