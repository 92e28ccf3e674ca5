#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Ref.h"

#include <span>
#include <utility>
#include <vector>

namespace Engine {

class Collider;

/// Turns the pairs of colliders that touch in each step into enter, stay and exit messages, in an order that depends
/// only on when the colliders were made. A pair's first step brings both enter and stay. A pair ends without an exit
/// when one of its colliders is switched off.
class Touches {
public:
    /// Notes two solids in contact. `normal` and `relativeVelocity` are as `a` sees them.
    void AddContact(Collider& a, Collider& b, Vec3 point, Vec3 normal, Vec3 relativeVelocity);

    /// Notes every pair that overlaps and of which at least one is a trigger.
    void AddTriggerOverlaps(std::span<Collider* const> colliders);

    /// Ends the step.
    void SendMessages();

private:
    enum class Moment { Enter, Stay, Exit };

    struct Touch {
        Ref<Collider> A, B;
        std::pair<int, int> Key; ///< The instance ids, the lower first.
        int Revision = 0;
        bool IsTrigger = false;
        Vec3 Point, Normal, RelativeVelocity;
    };

    Touch& Add(Collider& a, Collider& b);
    static void Send(const Touch& touch, Moment moment);

    std::vector<Touch> _previous;
    std::vector<Touch> _current;
    std::vector<Bounds> _boxes; ///< Kept to spare each step an allocation.
};

} // namespace Engine
