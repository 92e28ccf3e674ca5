#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ParameterTable.h"

namespace Engine {

/// One layer of a running graph: which state it is in, how far that has played, and what pose comes of it.
class LayerPlayer {
public:
    /// Throws for a layer without states, or with a transition to a state that it lacks.
    LayerPlayer(const StateGraph& graph, const StateGraph::Layer& layer);

    float Weight;

    std::string_view StateName() const { return State().Name; }

    /// One entry for each state; null where it has no behaviour.
    const std::vector<std::unique_ptr<StateBehaviour>>& Behaviours() const { return _behaviours; }

    /// Takes the transition that is due, if any. Nobody is told yet.
    void Decide(ParameterTable& parameters);

    /// Sends the exit and entry that `Decide` called for, then the update.
    void RunBehaviours();

    /// Plays on, and appends the names of the clip events passed.
    void Advance(float seconds, const ParameterTable& parameters, std::vector<std::string_view>& events);

    /// Lays this layer over the `pose` of those below.
    void Apply(std::span<BonePose> pose);

private:
    const StateGraph::State& State() const { return _layer->States[_state]; }
    std::size_t IndexOf(const std::string& state) const;
    const StateGraph::Transition* Due(const ParameterTable& parameters) const;
    void ChooseMotions(const ParameterTable& parameters);
    void Sample(std::span<const BonePose> below);

    const StateGraph::Layer* _layer;
    std::vector<std::size_t> _bones; ///< Those of the mask.
    std::vector<std::unique_ptr<StateBehaviour>> _behaviours;

    std::size_t _state = 0;
    bool _entering = true;
    StateBehaviour* _leaving = nullptr;
    float _progress = 0.0f; ///< In lengths of the state; it counts on past 1.

    std::size_t _motion = 0;
    float _nextMotionShare = 0.0f;
    float _shownWeight;
    float _blendSeconds = 0.0f;
    float _blendSecondsLeft = 0.0f;
    std::vector<BonePose> _pose;    ///< Before the weight is applied; empty while the layer shows nothing.
    std::vector<BonePose> _oldPose; ///< What is fading out; empty for the layers below.
};

} // namespace Engine
