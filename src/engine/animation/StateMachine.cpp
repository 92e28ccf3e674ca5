/*
 * Runs a graph on the bones below its object. What belongs to one activation sits in a `Run`,
 * which `Current` creates on demand and `EndRun` discards. A tick lets all layers decide, then
 * runs behaviours and clips, poses the bones and finally raises the clip events. Callbacks may
 * replace the run at any of these points, so `Tick` holds on to its own and keeps comparing it
 * with `_run`.
 */
#include "engine/animation/StateMachine.h"

#include "engine/animation/LayerPlayer.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// All that a fresh start forgets.
struct StateMachine::Run {
    // The layers point into this graph. Holding it here keeps it alive even after the machine has
    // moved on to another.
    std::shared_ptr<const StateGraph> Graph;
    int Activation = 0;
    ParameterTable Parameters;
    std::vector<LayerPlayer> Layers;
    std::vector<BonePose> Pose;
    float Speed = 1.0f;

    std::vector<StateBehaviour*> Behaviours() const {
        std::vector<StateBehaviour*> behaviours;
        for (const LayerPlayer& layer : Layers) {
            for (const std::unique_ptr<StateBehaviour>& behaviour : layer.Behaviours()) {
                if (behaviour)
                    behaviours.push_back(behaviour.get());
            }
        }
        return behaviours;
    }
};

// Poses are differences, so each one is applied to the rest placement read when the bone was
// bound.
struct StateMachine::BoundBone {
    Ref<SceneObject> Target;
    BonePose Rest;

    void Show(const BonePose& pose) const {
        if (SceneObject* target = Target.Get()) {
            target->SetLocalPosition(Rest.Offset + pose.Offset);
            target->SetLocalRotation(Rest.Rotation * pose.Rotation);
            target->SetLocalScale(Rest.Scale * pose.Scale);
        }
    }
};

/// Ticks the machines in the order in which they were created.
struct StateMachine::Registry {
    Registry() {
        FrameLoop::Add(Phase::Animation, [this] {
            std::erase(Machines, Ref<StateMachine>());
            // A tick may create machines and so grow the vector, which would invalidate iterators.
            // Those new ones are reached in the same pass.
            for (std::size_t i = 0; i < Machines.size(); ++i) {
                if (StateMachine& machine = *Machines[i]; machine.IsLive())
                    Log::Catching([&] { machine.Tick(); });
            }
        });
    }

    std::vector<Ref<StateMachine>> Machines;
};

StateMachine::StateMachine(std::shared_ptr<const StateGraph> graph) : _graph(std::move(graph)) {}

StateMachine::~StateMachine() = default;

void StateMachine::OnCreate() {
    Global<Registry>().Machines.emplace_back(this);
    BindBones();
}

void StateMachine::OnDisable() {
    // Disabling only the component keeps the run, so that it can go on later from the same state.
    if (!Owner().ActiveInHierarchy())
        EndRun();
}

void StateMachine::SetGraph(std::shared_ptr<const StateGraph> graph) {
    EndRun();
    // The old bones go back to rest before `BindBones` reads placements, or the current pose would
    // be taken for the rest of the new graph.
    for (const BoundBone& bone : _bones)
        bone.Show({});
    _graph = std::move(graph);
    BindBones();
}

void StateMachine::BindBones() {
    _bones.clear();
    if (!_graph)
        return;
    for (const std::string& name : _graph->Bones) {
        // A name without an object still gets an entry, which keeps the indexes equal to those of
        // the graph's list.
        BoundBone& bone = _bones.emplace_back(BoundBone{Bone(name)});
        if (bone.Target)
            bone.Rest = {bone.Target->LocalPosition(), bone.Target->LocalRotation(), bone.Target->LocalScale()};
    }
}

SceneObject* StateMachine::Bone(std::string_view name) const {
    return Owner().FindDescendant(name);
}

StateMachine::Run& StateMachine::Current() {
    // Going by the count also catches an activation that happened while the machine was disabled, and lets the
    // components enabled ahead of it write parameters that last.
    if (_run && _run->Activation == Owner().ActivationCount())
        return *_run;
    EndRun();
    auto run = std::make_shared<Run>(Run{_graph, Owner().ActivationCount()});
    if (_graph) {
        run->Parameters = ParameterTable(_graph->Parameters);
        for (const StateGraph::Layer& layer : _graph->Layers)
            run->Layers.emplace_back(*_graph, layer);
    }
    // Stored only when complete, so a layer that throws leaves no half-built run behind.
    _run = std::move(run);
    return *_run;
}

void StateMachine::EndRun() {
    // Emptying `_run` first means that a callback which ends the run again finds nothing, while
    // the local pointer keeps the behaviours alive until all are told.
    const std::shared_ptr<Run> run = std::exchange(_run, nullptr);
    if (!run)
        return;
    for (StateBehaviour* behaviour : run->Behaviours())
        Log::Catching([behaviour] { behaviour->OnDisable(); });
}

float StateMachine::GetFloat(ParameterId id) {
    return Current().Parameters.Get(id);
}

void StateMachine::SetFloat(ParameterId id, float value) {
    Current().Parameters.Set(id, value);
}

void StateMachine::SetFloat(ParameterId id, float value, float dampTime, float deltaTime) {
    // Independent of the frame rate: with a `dampTime` of 0.1, one step of 0.1 s halves the gap,
    // and so do two of 0.05 s, each keeping 0.707 of it.
    const float kept = dampTime > 0.0f ? std::exp2(-deltaTime / dampTime) : 0.0f;
    const float gap = (GetFloat(id) - value) * kept;
    constexpr float Arrived = 1e-4f;
    // Without the snap the value would creep towards its goal, and an exact test for it might not
    // hold for long.
    SetFloat(id, std::abs(gap) < Arrived ? value : value + gap);
}

void StateMachine::SetLayerWeight(int layer, float weight) {
    // Sets the goal only; the layer's `WeightFade` decides how fast the pose follows. An index out
    // of range throws.
    Current().Layers.at(layer).Weight = Math::Clamp01(weight);
}

std::string_view StateMachine::StateName(int layer) {
    return Current().Layers.at(layer).StateName();
}

float StateMachine::Speed() {
    return Current().Speed;
}

void StateMachine::SetSpeed(float speed) {
    // Progress must not run backwards, since the search for events only looks ahead.
    Current().Speed = std::max(0.0f, speed);
}

std::vector<StateBehaviour*> StateMachine::Behaviours() {
    return Current().Behaviours();
}

void StateMachine::Tick() {
    Current();
    const std::shared_ptr<Run> run = _run;
    for (LayerPlayer& layer : run->Layers)
        layer.Decide(run->Parameters);
    // After all layers have decided, so that each can see a trigger, and before the behaviours
    // run, so that a trigger they set lasts until the next tick.
    run->Parameters.ClearUsedTriggers();

    std::vector<std::string_view> events;
    for (LayerPlayer& layer : run->Layers) {
        if (run != _run)
            return;
        layer.RunBehaviours();
        layer.Advance(Time::DeltaTime() * run->Speed, run->Parameters, events);
    }
    if (run == _run && !_bones.empty())
        Pose(*run);
    // Raised last, so listeners find the bones already posed. The names are views into clips,
    // which `run` keeps alive through its graph.
    for (const std::string_view event : events) {
        if (run == _run)
            Log::Catching([&] { ClipEvent.Raise(event); });
    }
}

void StateMachine::Pose(Run& run) {
    // Starts from rest each time, so a bone that no layer moves returns there. Layers then apply
    // in order, each on the result of those before.
    run.Pose.assign(_bones.size(), {});
    for (LayerPlayer& layer : run.Layers)
        layer.Apply(run.Pose);
    for (std::size_t i = 0; i < _bones.size(); ++i)
        _bones[i].Show(run.Pose[i]);
}

} // namespace Engine
