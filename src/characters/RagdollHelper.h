#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine {
class Rigidbody;
class StateMachine;
} // namespace Engine

namespace Game {

class ColliderBehaviour;

/// Switches a body model between animation and physics, and blends from where the ragdoll lay into its get-up.
class RagdollHelper : public Engine::Component {
public:
    enum class RagdollState { Animated, Ragdolled, BlendToAnim };

    /// The bones by which the lying body is measured.
    struct Landmarks {
        Engine::Ref<Engine::SceneObject> Hips, Head, LeftFoot, RightFoot, LeftToes, RightToes;
    };

    static inline Engine::StaticEvent<RagdollHelper&> Ragdolled;
    static inline Engine::StaticEvent<RagdollHelper&> RagdollDisabled; ///< The blend is over. Not raised by `Reset`.

    Engine::Ref<Engine::Rigidbody> ForceBody; ///< Takes the impulse of a knock-down.
    Landmarks Bones;

    /// True also during the blend, in which switching does nothing.
    bool RagdollEnabled() const { return _state != RagdollState::Animated; }
    void SetRagdollEnabled(bool enabled);

    /// Animated again at once.
    void Reset();

    /// Some part touches the pitch.
    bool IsGrounded() const { return !_groundContacts.empty(); }
    float Mass() const { return _mass; }
    const std::vector<Engine::Ref<Engine::Rigidbody>>& PartBodies() const { return _partBodies; }

    void OnCreate() override;
    void OnLateUpdate() override;

private:
    struct StoredPose {
        Engine::Vec3 Position;
        Engine::Quat Rotation;
    };

    void WatchGround(Engine::SceneObject& part);
    void SetKinematic(bool kinematic);
    void StartBlend();
    void AlignRoot();

    RagdollState _state = RagdollState::Animated;
    Engine::Ref<Engine::StateMachine> _animator;
    std::vector<Engine::Ref<Engine::Rigidbody>> _partBodies; ///< Parents first.
    std::vector<Engine::Ref<Engine::Collider>> _partColliders;
    std::vector<const ColliderBehaviour*> _groundContacts;
    float _mass = 0.0f;

    // How the ragdoll lay when it was switched off.
    double _ragdollingEndTime = 0.0;
    std::vector<StoredPose> _storedPoses; ///< One for each part.
    Engine::Vec3 _storedHips, _storedHead, _storedFeet;
};

} // namespace Game
