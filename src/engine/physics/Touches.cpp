/*
 * Collects the touching pairs of a step in `_current` and compares them with `_previous` to decide
 * which messages to send. Contacts and trigger overlaps are added first; `SendMessages` then
 * sorts, sends and swaps the two lists, which closes the step.
 */
#include "engine/physics/Touches.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <array>

namespace Engine {
namespace {

// In the order of `Touches::Moment`.
constexpr std::array TriggerCallbacks{&Component::OnTriggerEnter, &Component::OnTriggerStay, &Component::OnTriggerExit};
constexpr std::array ContactCallbacks{&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                      &Component::OnCollisionExit};

// Tells the collider's object, then the body's object if that is a different one, so a body on the
// collider's own object is not told twice.
void Tell(const Collider& collider, const std::function<void(Component&)>& message) {
    collider.Owner().Notify(message);
    if (const Rigidbody* body = collider.AttachedRigidbody(); body && &body->Owner() != &collider.Owner())
        body->Owner().Notify(message);
}

} // namespace

Touches::Touch& Touches::Add(Collider& a, Collider& b) {
    const int first = a.InstanceId();
    const int second = b.InstanceId();
    // Ids 7 and 3 give the key (3, 7) whichever collider comes first, so a pair is recognised
    // across steps. The summed revisions show whether either collider has changed since.
    return _current.emplace_back(
        Touch{&a, &b, std::minmax(first, second), a.Revision() + b.Revision(), a.IsTrigger() || b.IsTrigger()});
}

void Touches::AddContact(Collider& a, Collider& b, Vec3 point, Vec3 normal, Vec3 relativeVelocity) {
    Touch& touch = Add(a, b);
    touch.Point = point;
    touch.Normal = normal;
    touch.RelativeVelocity = relativeVelocity;
}

void Touches::AddTriggerOverlaps(std::span<Collider* const> colliders) {
    // `_boxes[i]` belongs to `colliders[i]`; both loops below rely on that.
    _boxes.clear();
    for (const Collider* collider : colliders)
        _boxes.push_back(collider->WorldBounds());

    for (std::size_t i = 0; i < colliders.size(); ++i) {
        Collider& trigger = *colliders[i];
        if (!trigger.IsTrigger())
            continue;
        for (std::size_t j = 0; j < colliders.size(); ++j) {
            Collider& other = *colliders[j];
            // Skips the trigger itself and the second sight of two triggers. Triggers at 0 and 2
            // are added at i = 0 and skipped at i = 2, while a solid at 0 is still tested against
            // a trigger at 2. The cheap box test precedes the exact one.
            const bool seenFromOther = j <= i && other.IsTrigger();
            if (!seenFromOther && Intersect(_boxes[i], _boxes[j]) && trigger.CanMeet(other) &&
                trigger.WorldVolume().Overlaps(other.WorldVolume()))
                Add(trigger, other);
        }
    }
}

void Touches::SendMessages() {
    // `find` searches by bisection and needs both lists sorted; `_previous` is, being the sorted
    // `_current` of the step before.
    std::ranges::stable_sort(_current, {}, &Touch::Key);
    const auto find = [](const std::vector<Touch>& touches, const Touch& touch) -> const Touch* {
        const auto match = std::ranges::lower_bound(touches, touch.Key, {}, &Touch::Key);
        return match != touches.end() && match->Key == touch.Key ? &*match : nullptr;
    };

    for (const Touch& touch : _previous) {
        if (!find(_current, touch))
            Send(touch, Moment::Exit);
    }
    for (const Touch& touch : _current) {
        // A changed revision brings a fresh enter, though the pair was there in the step before
        // and got no exit.
        if (const Touch* before = find(_previous, touch); !before || before->Revision != touch.Revision)
            Send(touch, Moment::Enter);
        Send(touch, Moment::Stay);
    }
    _previous.swap(_current);
    _current.clear();
}

void Touches::Send(const Touch& touch, Moment moment) {
    // An earlier message in the same round may have destroyed or disabled one of the two.
    if (!touch.A || !touch.B || !touch.A->IsLive() || !touch.B->IsLive())
        return;
    const auto tell = [&](Collider& own, Collider& other, float side) {
        if (touch.IsTrigger) {
            Tell(own, [&other, moment](Component& listener) {
                (listener.*TriggerCallbacks[static_cast<int>(moment)])(other);
            });
            return;
        }
        const Collision collision{other, other.AttachedRigidbody(), touch.Point, touch.Normal * side,
                                  touch.RelativeVelocity * side};
        Tell(own, [&collision, moment](Component& listener) {
            (listener.*ContactCallbacks[static_cast<int>(moment)])(collision);
        });
    };
    // B sees the contact mirrored: a normal of (0, 1, 0) for A reaches B as (0, -1, 0), and the
    // relative velocity flips likewise.
    tell(*touch.A, *touch.B, 1.0f);
    tell(*touch.B, *touch.A, -1.0f);
}

} // namespace Engine
