/*
 * Reads the numbers that tune flocking bots from JSON and blends two sets of them into one between
 * an easier and a harder level.
 */
#include "characters/boids/BoidParameters.h"

#include "engine/core/Json.h"
#include "engine/core/Math.h"

namespace Game {

// Text that cannot be parsed becomes an empty Json value, leaving the refusal to the object check
// in Read.
std::optional<BoidParameters> BoidParameters::Parse(std::string_view text) {
    return Read(Engine::Json::Parse(text).value_or(Engine::Json()));
}

// Only a value that is not an object is refused; a missing or non-numeric member becomes 0.
std::optional<BoidParameters> BoidParameters::Read(const Engine::Json& json) {
    if (!json.IsObject())
        return std::nullopt;
    const auto number = [&](std::string_view key) { return json[key].AsFloat().value_or(0.0f); };
    return BoidParameters{.ReactionTime = number("reactionTime"),
                          .DesiredDistance = number("desiredDistanceToBoids"),
                          .CriticTackleDistance = number("criticTackleDistance"),
                          .MarkingDistance = number("markingDistance"),
                          .SlideProbability = number("slideProbability"),
                          .AttackerFollowDistance = number("attackerFollowDistance")};
}

// `t` is clamped, so 1.5 gives the harder set and never goes beyond it. Reaction times of 0.8 and
// 0.2 blend to 0.5 at `t` 0.5.
BoidParameters BoidParameters::Lerp(const BoidParameters& easier, const BoidParameters& harder, float t) {
    t = Engine::Math::Clamp01(t);
    const auto blend = [t](float from, float to) { return from + (to - from) * t; };
    return {.ReactionTime = blend(easier.ReactionTime, harder.ReactionTime),
            .DesiredDistance = blend(easier.DesiredDistance, harder.DesiredDistance),
            .CriticTackleDistance = blend(easier.CriticTackleDistance, harder.CriticTackleDistance),
            .MarkingDistance = blend(easier.MarkingDistance, harder.MarkingDistance),
            .SlideProbability = blend(easier.SlideProbability, harder.SlideProbability),
            .AttackerFollowDistance = blend(easier.AttackerFollowDistance, harder.AttackerFollowDistance)};
}

} // namespace Game
