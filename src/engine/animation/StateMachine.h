#pragma once

#include "engine/animation/StateGraph.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Runs a `StateGraph` once a frame, between the routines and the late updates, which may overwrite the bones.
///
/// Disabling it freezes state and pose. A new graph, or a new activation of its object, starts afresh: first states,
/// parameters at 0, the layers' own weights, speed 1 and new behaviour instances.
class StateMachine final : public Component {
public:
    Event<std::string_view> ClipEvent; ///< A playing clip has passed the event of this name.

    explicit StateMachine(std::shared_ptr<const StateGraph> graph = nullptr);
    ~StateMachine() override;

    const std::shared_ptr<const StateGraph>& Graph() const { return _graph; }
    void SetGraph(std::shared_ptr<const StateGraph> graph);

    /// A parameter that the graph lacks reads as 0, and writing it does nothing.
    float GetFloat(ParameterId id);
    int GetInt(ParameterId id) { return static_cast<int>(GetFloat(id)); }
    bool GetBool(ParameterId id) { return GetFloat(id) != 0.0f; }
    void SetFloat(ParameterId id, float value);
    void SetInt(ParameterId id, int value) { SetFloat(id, static_cast<float>(value)); }
    void SetBool(ParameterId id, bool value) { SetFloat(id, value ? 1.0f : 0.0f); }

    /// Moves the parameter as far towards `value` as `deltaTime` allows; in `dampTime` it covers half the way.
    void SetFloat(ParameterId id, float value, float dampTime, float deltaTime);

    /// It holds until a transition uses it.
    void SetTrigger(ParameterId id) { SetBool(id, true); }

    void SetLayerWeight(int layer, float weight);
    std::string_view StateName(int layer = 0);

    float Speed();
    void SetSpeed(float speed);

    /// Layer by layer, in the order of the states.
    std::vector<StateBehaviour*> Behaviours();

    /// The object below this one that goes by a bone's name; null when there is none.
    SceneObject* Bone(std::string_view name) const;

    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override { EndRun(); }

private:
    struct Run;
    struct BoundBone;
    struct Registry;

    /// Starts a new run first when the old one is out of date.
    Run& Current();
    void EndRun();
    void BindBones();
    void Tick();
    void Pose(Run& run);

    std::shared_ptr<const StateGraph> _graph;
    std::shared_ptr<Run> _run; ///< Shared with a tick in progress, whose callbacks may replace it.
    std::vector<BoundBone> _bones;
};

} // namespace Engine
