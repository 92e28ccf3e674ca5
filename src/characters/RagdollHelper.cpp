/*
 * Moves a body between three states: animated, ragdolled and blending back. Switching the ragdoll
 * on frees the parts and stops the animator; switching it off freezes them, stores how they lay
 * and starts a get-up animation. OnLateUpdate then mixes the stored poses into the animated ones
 * until the animation has taken over, and raises RagdollDisabled. Ground contacts are collected by
 * relays on the parts.
 */
#include "characters/RagdollHelper.h"

#include "characters/AnimationNames.h"
#include "characters/PhysicsNames.h"
#include "engine/animation/StateMachine.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "match/ColliderBehaviour.h"

namespace Game {

using namespace Engine;

namespace {

/// For this long the root follows the ragdoll, while the animation settles into its get-up.
constexpr float TransitionSeconds = 0.05f;
// Counted from the end of the transition, so the whole blend takes 0.55 seconds.
constexpr float BlendSeconds = 0.5f;

Vec3 Midpoint(const SceneObject& a, const SceneObject& b) {
    return (a.Position() + b.Position()) * 0.5f;
}

} // namespace

// The part lists must be filled before SetKinematic, which works through them and leaves the body
// animated with its part colliders off.
void RagdollHelper::OnCreate() {
    _animator = Owner().Get<StateMachine>();
    for (Collider* collider : Owner().GetAllInChildren<Collider>())
        _partColliders.emplace_back(collider);
    for (Rigidbody* part : Owner().GetAllInChildren<Rigidbody>()) {
        _partBodies.emplace_back(part);
        _mass += part->Mass;
        WatchGround(part->Owner());
    }
    SetKinematic(true);
}

void RagdollHelper::WatchGround(SceneObject& part) {
    ColliderBehaviour* relay = &part.Add<ColliderBehaviour>();
    relay->Mask = Layers::Mask({LayerNames::Field});
    relay->ColliderEnter.Subscribe(this, [this, relay](const Collision&) {
        // A relay is listed once however often it reports a contact, so a single erase on exit
        // removes it.
        if (std::ranges::count(_groundContacts, relay) == 0)
            _groundContacts.push_back(relay);
    });
    relay->ColliderExit.Subscribe(this, [this, relay](const Collision&) { std::erase(_groundContacts, relay); });
}

void RagdollHelper::SetKinematic(bool kinematic) {
    for (const Ref<Rigidbody>& part : _partBodies)
        part->SetKinematic(kinematic);
    for (const Ref<Collider>& collider : _partColliders)
        collider->SetEnabled(!kinematic);
}

void RagdollHelper::SetRagdollEnabled(bool enabled) {
    if (enabled && _state == RagdollState::Animated) {
        SetKinematic(false);
        // A running animator would go on posing the bones that physics now moves.
        _animator->SetEnabled(false);
        _state = RagdollState::Ragdolled;
        Ragdolled.Raise(*this);
    } else if (!enabled && _state == RagdollState::Ragdolled) {
        StartBlend();
    }
}

void RagdollHelper::StartBlend() {
    SetKinematic(true);
    _ragdollingEndTime = Time::GameTime();
    _animator->SetEnabled(true);
    _state = RagdollState::BlendToAnim;

    _storedPoses.clear();
    // Stored in the order of _partBodies, because the blend pairs pose and part by index.
    for (const Ref<Rigidbody>& part : _partBodies)
        _storedPoses.push_back({part->Owner().Position(), part->Owner().Rotation()});
    _storedFeet = Midpoint(*Bones.LeftToes, *Bones.RightToes);
    _storedHead = Bones.Head->Position();
    _storedHips = Bones.Hips->Position();

    // Hips that face upwards mean that the body lies on its back.
    const bool onBack = Bones.Hips->Forward().y > 0.0f;
    _animator->SetFloat(onBack ? AnimationParameters::GetUpFromBack : AnimationParameters::GetUpFromBelly, 1.0f);
}

// From Ragdolled this passes through StartBlend, which freezes the parts and restarts the
// animator; setting the state afterwards cancels the blend itself.
void RagdollHelper::Reset() {
    SetRagdollEnabled(false);
    _state = RagdollState::Animated;
    _groundContacts.clear();
}

void RagdollHelper::OnLateUpdate() {
    if (_state != RagdollState::BlendToAnim)
        return;
    const auto elapsed = static_cast<float>(Time::GameTime() - _ragdollingEndTime);
    if (elapsed <= TransitionSeconds)
        AlignRoot();

    // The weight of the stored pose: 1 up to 0.05 s, 0.5 at 0.3 s and 0 from 0.55 s on.
    const float blend = Math::Clamp01(1.0f - (elapsed - TransitionSeconds) / BlendSeconds);
    for (std::size_t i = 0; i < _partBodies.size(); ++i) {
        SceneObject& part = _partBodies[i]->Owner();
        // The root was placed by AlignRoot, and blending it would pull it back to its stored pose.
        if (&part == &Owner())
            continue;
        // Only the hips also blend their position; the other parts are carried along by their
        // parents and need just a rotation.
        if (Bones.Hips == &part)
            part.SetPosition(Math::Lerp(part.Position(), _storedPoses[i].Position, blend));
        part.SetRotation(Math::Slerp(part.Rotation(), _storedPoses[i].Rotation, blend));
    }
    if (blend > 0.0f)
        return;
    _state = RagdollState::Animated;
    _groundContacts.clear();
    RagdollDisabled.Raise(*this);
}

void RagdollHelper::AlignRoot() {
    SceneObject& root = Owner();
    // Shifts the root by the gap between stored and animated hips, so that the animated hips land
    // where the ragdoll's lay.
    const Vec3 candidate = root.Position() + _storedHips - Bones.Hips->Position();
    float height = 0.0f;
    for (const RaycastHit& hit : Physics::RaycastAll(candidate, -Math::Up, std::numeric_limits<float>::infinity())) {
        // Takes the highest hit outside the body itself. The search starts from 0, so the root is
        // never set below that height, even without a hit.
        if (!hit.Target->Owner().IsWithin(root))
            height = std::max(height, hit.Point.y);
    }
    root.SetPosition({candidate.x, height, candidate.z});

    // Compares the feet-to-head directions on the ground plane and turns the root by the angle
    // between them, so the get-up starts along the line in which the body lay.
    const Vec3 lying = Math::Flat(_storedHead - _storedFeet);
    const Vec3 animated = Math::Flat(Bones.Head->Position() - Midpoint(*Bones.LeftFoot, *Bones.RightFoot));
    root.SetRotation(root.Rotation() * Math::AngleAxis(Math::SignedAngle(animated, lying, Math::Up), Math::Up));
}

} // namespace Game
