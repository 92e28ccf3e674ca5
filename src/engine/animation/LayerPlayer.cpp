/*
 * Steps one layer of a graph through its states and turns the current one into a pose. Each tick
 * needs `Decide`, `RunBehaviours`, `Advance` and `Apply` in that order. `Decide` switches the
 * state but only notes the exit and entry, which `RunBehaviours` then sends. `Advance` moves the
 * progress and picks the clips that `Apply` samples; without it, `Apply` could use a motion index
 * left over from another state.
 */
#include "engine/animation/LayerPlayer.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

/// A clip with less of a share in a mix is not worth sampling.
constexpr float NegligibleShare = 0.002f;

void Call(StateBehaviour* behaviour, void (StateBehaviour::*callback)()) {
    if (behaviour)
        Log::Catching([&] { (behaviour->*callback)(); });
}

} // namespace

// Keeps a pointer into the graph, which therefore has to outlive the player.
LayerPlayer::LayerPlayer(const StateGraph& graph, const StateGraph::Layer& layer)
    : Weight(layer.Weight), _layer(&layer), _shownWeight(layer.Weight) {
    if (layer.States.empty())
        throw std::invalid_argument(graph.Name + " has a layer without states");
    // These indexes serve for the clips' frames and the machine's pose alike.
    for (std::size_t bone = 0; bone < graph.Bones.size(); ++bone) {
        if (layer.Mask.empty() || std::ranges::count(layer.Mask, graph.Bones[bone]) > 0)
            _bones.push_back(bone);
    }
    // Called only for the exception, so that a wrong name shows up here and not when the
    // transition is taken.
    for (const StateGraph::Transition& transition : layer.FromAnyState)
        IndexOf(transition.To);
    for (const StateGraph::State& state : layer.States) {
        for (const StateGraph::Transition& transition : state.Transitions)
            IndexOf(transition.To);
        _behaviours.push_back(state.Behaviour ? state.Behaviour() : nullptr);
    }
}

std::size_t LayerPlayer::IndexOf(const std::string& state) const {
    const auto match = std::ranges::find(_layer->States, state, &StateGraph::State::Name);
    if (match == _layer->States.end())
        throw std::invalid_argument("A transition leads to the unknown state " + state);
    return match - _layer->States.begin();
}

const StateGraph::Transition* LayerPlayer::Due(const ParameterTable& parameters) const {
    const auto holds = [&](const Condition& condition) { return parameters.Holds(condition); };
    for (const auto* transitions : {&_layer->FromAnyState, &State().Transitions}) {
        for (const StateGraph::Transition& transition : *transitions) {
            // Progress counts lengths of the state, so an `After` of 1 waits for one full pass. An
            // empty `When` holds at once.
            if (_progress >= transition.After.value_or(0.0f) && std::ranges::all_of(transition.When, holds))
                return &transition;
        }
    }
    return nullptr;
}

void LayerPlayer::Decide(ParameterTable& parameters) {
    const StateGraph::Transition* transition = Due(parameters);
    if (!transition)
        return;
    // Comes before the check below, so that a trigger is used up even if the layer stays where it
    // is.
    for (const Condition& condition : transition->When)
        parameters.Use(condition.Parameter);
    if (transition->To == State().Name && !transition->Restarts)
        return;

    // If the entry is still pending, the current state was never entered, so it gets no exit
    // either.
    if (!std::exchange(_entering, true))
        _leaving = _behaviours[_state].get();
    _state = IndexOf(transition->To);
    _progress = 0.0f;
    _blendSeconds = _blendSecondsLeft = transition->Blend;
    // A frozen copy of what the layer last showed, even halfway through another blend, so an
    // interrupted blend does not jump.
    _oldPose = _pose;
}

void LayerPlayer::RunBehaviours() {
    // Both marks are cleared before their callback runs, so one that throws is not repeated on the
    // next tick.
    Call(std::exchange(_leaving, nullptr), &StateBehaviour::OnStateExit);
    if (std::exchange(_entering, false))
        Call(_behaviours[_state].get(), &StateBehaviour::OnStateEnter);
    Call(_behaviours[_state].get(), &StateBehaviour::OnStateUpdate);
}

void LayerPlayer::ChooseMotions(const ParameterTable& parameters) {
    const std::vector<StateGraph::Motion>& motions = State().Motions;
    _motion = 0;
    _nextMotionShare = 0.0f;
    if (motions.size() < 2)
        return;
    const float value = parameters.Get(State().BlendBy);
    // With motions at 0, 2 and 5, a value of 3 passes the first pair and stops at the second with
    // a share of 1/3. A value beyond the last motion leaves that one playing alone.
    while (_motion + 1 < motions.size()) {
        const float share = Math::InverseLerp(motions[_motion].At, motions[_motion + 1].At, value);
        if (share < 1.0f - NegligibleShare) {
            _nextMotionShare = share < NegligibleShare ? 0.0f : share;
            return;
        }
        ++_motion;
    }
}

void LayerPlayer::Advance(float seconds, const ParameterTable& parameters, std::vector<std::string_view>& events) {
    _blendSecondsLeft = std::max(0.0f, _blendSecondsLeft - seconds);
    _shownWeight =
        _layer->WeightFade > 0.0f ? Math::MoveTowards(_shownWeight, Weight, seconds / _layer->WeightFade) : Weight;

    const std::vector<StateGraph::Motion>& motions = State().Motions;
    if (motions.empty()) {
        _progress += seconds;
        return;
    }
    ChooseMotions(parameters);
    const AnimationClip& first = *motions[_motion].Clip;
    const AnimationClip& second = *motions[_nextMotionShare > 0.0f ? _motion + 1 : _motion].Clip;
    const float from = _progress;
    // Both clips share one progress, which keeps them in step. An even mix of 1 s and 0.5 s lasts
    // 0.75 s, so 0.15 s adds 0.2.
    _progress += seconds / Math::Lerp(first.Length(), second.Length(), _nextMotionShare);

    // Only the clip with the larger share sends events, or a step in both would be heard twice.
    const AnimationClip& leading = _nextMotionShare > 0.5f ? second : first;
    const int lastLap = leading.Loops() ? static_cast<int>(_progress) : 0;
    // Going from 0.9 to 1.3, an event at 0.2 of the clip is missed in lap 0 and found at 1.2 in
    // lap 1. A clip that does not loop has only lap 0, so nothing is sent once it has ended.
    for (int lap = static_cast<int>(from); lap <= lastLap; ++lap) {
        for (const AnimationClip::TimedEvent& event : leading.Events()) {
            const float at = lap + event.Time / leading.Length();
            // An event at the very end must not be lost to a transition that waits for that end.
            const bool atEnd = !leading.Loops() && at >= 1.0f;
            // Counting `from` but not `_progress` gives an event on the border to exactly one
            // tick.
            if (atEnd ? _progress >= 1.0f : from <= at && at < _progress)
                events.push_back(event.Name);
        }
    }
}

void LayerPlayer::Sample(std::span<const BonePose> below) {
    const auto beneath = [&](std::size_t bone) { return _layer->Additive ? BonePose() : below[bone]; };
    const auto play = [&](const AnimationClip& clip, float share) {
        // A loop at 2.25 plays at 0.25; other clips hold their last frame, as the clip clamps its
        // progress.
        clip.Sample(clip.Loops() ? _progress - std::floor(_progress) : _progress, share, _bones, _pose);
    };

    _pose.resize(below.size());
    if (State().Motions.empty()) {
        for (const std::size_t bone : _bones)
            _pose[bone] = beneath(bone);
    } else {
        // The full share overwrites what the last tick left in `_pose`, before the second clip is
        // mixed in.
        play(*State().Motions[_motion].Clip, 1.0f);
        if (_nextMotionShare > 0.0f)
            play(*State().Motions[_motion + 1].Clip, _nextMotionShare);
    }
    if (_blendSecondsLeft > 0.0f) {
        // The old pose's share falls to 0: with 0.05 s left of 0.2 s it is 0.25.
        for (const std::size_t bone : _bones)
            _pose[bone].BlendTo(_oldPose.empty() ? beneath(bone) : _oldPose[bone], _blendSecondsLeft / _blendSeconds);
    }
}

void LayerPlayer::Apply(std::span<BonePose> pose) {
    // A state without motions is still sampled during its blend, so that the old pose can fade
    // into the layers below.
    if (_shownWeight <= 0.0f || (State().Motions.empty() && _blendSecondsLeft <= 0.0f)) {
        _pose.clear();
        return;
    }
    Sample(pose);
    for (const std::size_t bone : _bones) {
        BonePose target = _pose[bone];
        // The sum is formed at full strength; the weight then decides how far the pose moves
        // towards it.
        if (_layer->Additive)
            target = {pose[bone].Offset + target.Offset, pose[bone].Rotation * target.Rotation,
                      pose[bone].Scale * target.Scale};
        if (_shownWeight < 1.0f)
            pose[bone].BlendTo(target, _shownWeight);
        else
            pose[bone] = target;
    }
}

} // namespace Engine
