/*
 * Builds the layered state graph that animates a character's body. `Library` holds the rig's bone
 * names and the clips loaded for them, and `Clip` turns one into a motion for a state. `MakeGraph`
 * declares the parameters and puts one layer in each slot of `AnimationLayers`: a base layer for
 * the whole body, then overlays, moods, turning, kicking and the face, most of them masked to some
 * bones. `Graph` hands out a single shared result, so nothing that belongs to one character may be
 * kept in it.
 */
#include "content/characters/CharacterAnimation.h"

#include "characters/AnimationNames.h"
#include "content/characters/CharacterRig.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Global.h"

namespace Game::CharacterAnimation {
namespace {

using namespace Engine;
using namespace AnimationParameters;
using Layer = StateGraph::Layer;
using State = StateGraph::State;
using Transition = StateGraph::Transition;
using Mask = std::vector<std::string>;

// Used as the `Blend` of transitions and the `WeightFade` of layers. The quick one is for slides,
// stumbles and kicks, which must show at once.
constexpr float QuickBlend = 0.06f;
constexpr float NormalBlend = 0.14f;
constexpr float SlowBlend = 0.3f;

/// Below this "Forward" a character counts as standing, and shows its mood with its whole body.
constexpr float Standing = 0.3f;

struct Library {
    // Fills the bone names first, because `LoadClips` needs them. It uses the member and not the
    // function `Bones()`, which would ask for the very `Library` being constructed.
    Library() {
        for (const CharacterRig::Bone& bone : CharacterRig::Bones)
            Bones.emplace_back(bone.Name);
        for (const std::string file : {"movement", "falls", "moods"})
            Clips.merge(LoadClips("clips/character-" + file + ".json", Bones));
    }

    std::vector<std::string> Bones;
    ClipSet Clips;
};

Mask MaskOf(std::initializer_list<std::string_view> bones) {
    return {bones.begin(), bones.end()};
}

/// The bones at and below `root`.
Mask Below(std::string_view root) {
    // One pass is enough only because a parent is expected before its children in
    // `CharacterRig::Bones`: a bone joins when its parent is already in the mask. An unknown root
    // gives an empty mask.
    Mask mask;
    for (const CharacterRig::Bone& bone : CharacterRig::Bones) {
        if (bone.Name == root || std::ranges::count(mask, bone.Parent) > 0)
            mask.emplace_back(bone.Name);
    }
    return mask;
}

// The complement of a mask within the rig, so that the two together cover every bone once.
Mask AllBut(const Mask& others) {
    Mask mask = Bones();
    std::erase_if(mask, [&](const std::string& bone) { return std::ranges::count(others, bone) > 0; });
    return mask;
}

// The state takes the clip's name, so transitions reach it by that name.
State Playing(const std::string& clip, std::vector<Transition> transitions = {}) {
    return {.Name = clip, .Motions = {Clip(clip)}, .Transitions = std::move(transitions)};
}

State Despair(std::vector<Transition> transitions = {}) {
    // The position in this list is the value of `SadParam` that selects the kind, so reordering it
    // changes which despair is shown. The array's size is `KindsOfDespair`, and the two must be
    // kept in step.
    const std::array<std::string, KindsOfDespair> kinds{"HeadInHands", "Slump", "Kneel", "Stamp", "HandsOnHips", "Sit"};
    State state{.Name = "Despair", .BlendBy = SadParam, .Transitions = std::move(transitions)};
    // The size before the push is the motion's place on the blend axis: HeadInHands gets 0, Slump
    // 1, and so on to Sit at 5.
    for (const std::string& kind : kinds)
        state.Motions.push_back(Clip("Despair" + kind, static_cast<float>(state.Motions.size())));
    return state;
}

Layer BaseLayer() {
    // Every way back to Locomotion goes through this, with the normal blend.
    const auto resume = [](Condition when) { return Transition{"Locomotion", {when}, NormalBlend}; };
    const Condition sliding = Condition::Equal(Slide, 1);
    const Condition standing = Condition::Below(Forward, Standing);
    // A slide that is called off returns straight to Locomotion; one that runs its course goes on
    // to SlideGetUp.
    const std::vector<Transition> endOfSlide{resume(Condition::Equal(Slide, 0)),
                                             {.To = "SlideGetUp", .Blend = NormalBlend, .After = 1.0f}};
    const auto endOfMood = [&](std::string_view mood) {
        // A mood of the whole body ends when its flag drops, when the character starts to run, or
        // when it slides. The last is needed because slides are entered only from Locomotion.
        return std::vector{resume(Condition::Not(mood)), resume(Condition::Above(Forward, Standing)), resume(sliding)};
    };

    // KneeSlide stands before Slide because its conditions include Slide's; the other way round it
    // would never be reached. The clips sit at 0, 1 and 2 on `Forward`, so 1.5 lies midway between
    // Run and Sprint.
    const State locomotion{"Locomotion",
                           {Clip("Idle", 0), Clip("Run", 1), Clip("Sprint", 2)},
                           Forward,
                           {{"KneeSlide", {sliding, Condition::Is(SlideAmount)}, QuickBlend},
                            {"Slide", {sliding}, QuickBlend},
                            {"Cheer", {Condition::Is(Happy), standing}, NormalBlend},
                            {"Despair", {Condition::Is(Sad), standing}, SlowBlend}}};
    return {.States = {locomotion, Playing("Slide", endOfSlide), Playing("KneeSlide", endOfSlide),
                       Playing("SlideGetUp", {{.To = "Locomotion", .Blend = NormalBlend, .After = 1.0f}}),
                       Playing("GetUpFromBack", {resume(Condition::Not(GetUpFromBack))}),
                       Playing("GetUpFromBelly", {resume(Condition::Not(GetUpFromBelly))}),
                       Playing("Stumble", {resume(Condition::Below(Tackled, 1))}), Playing("Cheer", endOfMood(Happy)),
                       Despair(endOfMood(Sad))},
            // A get-up starts without a blend, since the ragdoll is lined up with its first pose.
            .FromAnyState = {{"Locomotion", {Condition::Is(Reset)}},
                             {"GetUpFromBack", {Condition::Is(GetUpFromBack)}},
                             {"GetUpFromBelly", {Condition::Is(GetUpFromBelly)}},
                             {"Stumble", {Condition::Is(Tackled)}, QuickBlend}}};
}

/// A clip that the driver fades in and out by the layer's weight.
Layer Overlay(const std::string& clip, Mask mask) {
    // The single state has no transitions, and the weight starts at zero, so the clip stays unseen
    // until the weight is raised.
    return {.States = {Playing(clip)}, .Mask = std::move(mask), .Weight = 0.0f, .WeightFade = NormalBlend};
}

/// A mood shown by the upper body while the legs are running.
Layer RunningMood(State mood) {
    // The mood needs both conditions. The entry for Off has none and comes second, so it catches
    // everything else: standing, where the base layer shows the mood, and sliding.
    const std::vector running{Condition::Above(Forward, Standing), Condition::Equal(Slide, 0)};
    return {.States = {{"Off"}, mood},
            .FromAnyState = {{mood.Name, running, NormalBlend}, {"Off", {}, NormalBlend}},
            .Mask = Below(CharacterRig::Spine),
            .Weight = 0.0f,
            .WeightFade = NormalBlend};
}

Layer TurnLayer() {
    // Additive, so the turn is laid on top of the pose beneath instead of replacing it. `Turn`
    // runs from -1 for left through 0 to 1 for right.
    return {.States = {{"Turn", {Clip("TurnLeft", -1), Clip("TurnNone", 0), Clip("TurnRight", 1)}, Turn}},
            .Mask = MaskOf({CharacterRig::Hips, CharacterRig::Spine, CharacterRig::Head}),
            .Additive = true};
}

/// On a layer of its own nothing can cut the kick short, so a shot that was begun always gets its events.
Layer KickLayer() {
    // Kick leaves only by `After` and does not look at `Shot`. `Shot` must have left 1 by then, or
    // Off starts another kick.
    return {.States = {{.Name = "Off", .Transitions = {{"Kick", {Condition::Equal(Shot, 1)}, QuickBlend}}},
                       Playing("Kick", {{.To = "Off", .Blend = NormalBlend, .After = 1.0f}})}};
}

Layer FaceLayer() {
    Layer face{.States = {Playing("Blink"), Playing("Frown")},
               .Mask = MaskOf({CharacterRig::Eyes, CharacterRig::Mouth})};
    // These have to be added before the unconditional Blink, which would otherwise always match
    // first and leave Frown unreachable.
    for (const std::string_view trouble : {Sad, Tackled, GetUpFromBack, GetUpFromBelly})
        face.FromAnyState.push_back({"Frown", {Condition::Is(trouble)}});
    face.FromAnyState.push_back({"Blink"});
    return face;
}

StateGraph MakeGraph() {
    StateGraph graph{.Name = "Character", .Bones = Bones()};
    // Every parameter that a condition or blend names has to be declared with its type. `Tackled`
    // and the two get-ups are floats, even though they are also tested with `Condition::Is`.
    const auto declare = [&](ParameterType type, std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names)
            graph.Parameters.push_back({std::string(name), type});
    };
    declare(ParameterType::Float, {Forward, Turn, SlideAmount, Tackled, GetUpFromBelly, GetUpFromBack, SadParam});
    declare(ParameterType::Int, {Slide, Shot});
    declare(ParameterType::Bool, {OnGround, BendForward, Happy, Sad, AskBall});
    declare(ParameterType::Trigger, {Reset});

    const Mask upperBody = Below(CharacterRig::Spine);
    // Makes all slots first, so that the layers can be assigned by index in any order. A new entry
    // in `AnimationLayers` needs its own line below, or its layer stays empty.
    graph.Layers.resize(AnimationLayers::Count);
    graph.Layers[AnimationLayers::Base] = BaseLayer();
    graph.Layers[AnimationLayers::Happy] = RunningMood(Playing("Cheer"));
    // The same clip is split over two layers with complementary masks, so the upper and the lower
    // body can be weighted separately.
    graph.Layers[AnimationLayers::HitFromBehindUpper] = Overlay("HitFromBehind", upperBody);
    graph.Layers[AnimationLayers::HitFromBehindLower] = Overlay("HitFromBehind", AllBut(upperBody));
    graph.Layers[AnimationLayers::Fury] = Overlay("FuryLean", upperBody);
    graph.Layers[AnimationLayers::Turn] = TurnLayer();
    graph.Layers[AnimationLayers::Sad] = RunningMood(Despair());
    graph.Layers[AnimationLayers::CallForPass] = Overlay("CallForBall", Below(CharacterRig::RightUpperArm));
    graph.Layers[AnimationLayers::Kick] = KickLayer();
    graph.Layers[AnimationLayers::Face] = FaceLayer();
    return graph;
}

} // namespace

const std::vector<std::string>& Bones() {
    return Global<Library>().Bones;
}

// `at` is the motion's place on the axis of the parameter that its state blends by; a state with a
// single clip can leave it at 0.
StateGraph::Motion Clip(const std::string& name, float at) {
    return {Global<Library>().Clips.at(name), at};
}

std::shared_ptr<const StateGraph> Graph() {
    struct Shared {
        // The graph is built when `Shared` is first made, which in turn loads the `Library`
        // through `Bones` and `Clip`.
        std::shared_ptr<const StateGraph> Value = std::make_shared<StateGraph>(MakeGraph());
    };
    return Global<Shared>().Value;
}

} // namespace Game::CharacterAnimation
