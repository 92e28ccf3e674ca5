#pragma once

#include "engine/animation/StateBehaviour.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AnimationClip;

/// A number derived from a parameter's name.
class ParameterId {
public:
    constexpr ParameterId() = default;
    constexpr ParameterId(const char* name) : ParameterId(std::string_view(name)) {}
    constexpr ParameterId(std::string_view name) {
        for (const char letter : name)
            _hash = (_hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    }

    constexpr bool operator==(const ParameterId&) const = default;

private:
    std::uint32_t _hash = 2166136261u;
};

enum class ParameterType { Float, Int, Bool, Trigger };

/// A test of one parameter; booleans and triggers count as 0 and 1.
struct Condition {
    enum class Tests { Equal, Above, Below };

    ParameterId Parameter;
    Tests Test = Tests::Equal;
    float Value = 0.0f;

    static Condition Is(ParameterId parameter) { return {parameter, Tests::Equal, 1.0f}; }
    static Condition Not(ParameterId parameter) { return {parameter, Tests::Equal, 0.0f}; }
    static Condition Equal(ParameterId parameter, float value) { return {parameter, Tests::Equal, value}; }
    static Condition Above(ParameterId parameter, float value) { return {parameter, Tests::Above, value}; }
    static Condition Below(ParameterId parameter, float value) { return {parameter, Tests::Below, value}; }
};

/// What a `StateMachine` runs, be it a figure's animation or a bot's decisions. Plain data, shared between machines.
struct StateGraph {
    struct Parameter {
        std::string Name;
        ParameterType Type = ParameterType::Bool;
    };

    /// The first transition that is due decides, and uses up the triggers that it tests.
    struct Transition {
        std::string To;
        std::vector<Condition> When; ///< All must hold.
        float Blend = 0.0f;          ///< Seconds in which the old pose fades.
        std::optional<float> After;  ///< Not before the state has played this many times its length.
        bool Restarts = false;       ///< Otherwise a transition to the current state just stays there.
    };

    struct Motion {
        std::shared_ptr<const AnimationClip> Clip;
        float At = 0.0f; ///< The value of the state's `BlendBy` at which this clip plays alone.
    };

    struct State {
        std::string Name;
        /// Rising by `At`; neighbours are mixed in step. With none, the layers below show and the length is 1 s.
        std::vector<Motion> Motions;
        ParameterId BlendBy;
        std::vector<Transition> Transitions;
        std::function<std::unique_ptr<StateBehaviour>()> Behaviour;
    };

    struct Layer {
        std::vector<State> States;            ///< It starts in the first.
        std::vector<Transition> FromAnyState; ///< Tested before the state's own.
        std::vector<std::string> Mask;        ///< The bones that it moves; empty for all.
        float Weight = 1.0f;
        float WeightFade = 0.0f; ///< Seconds that the pose takes to follow a change of weight from 0 to 1.
        bool Additive = false;   ///< Adds to the layers below instead of replacing them.
    };

    std::string Name;
    std::vector<Parameter> Parameters;
    std::vector<std::string> Bones; ///< Names of objects below the machine's; the list that the clips were made for.
    std::vector<Layer> Layers;
};

} // namespace Engine
