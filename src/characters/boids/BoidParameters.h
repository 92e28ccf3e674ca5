#pragma once

#include "engine/core/Json.h"

#include <optional>
#include <string_view>

namespace Game {

/// One tuning set of the flocking bots. Its JSON form has the members named in `Read`.
struct BoidParameters {
    /// A member that is missing reads as 0, one that is not known is ignored; none unless the JSON is an object.
    static std::optional<BoidParameters> Read(const Engine::Json& json);
    /// The same of a text.
    static std::optional<BoidParameters> Parse(std::string_view text);

    /// Each number from `easier` towards `harder`, with `t` clamped to 0..1.
    static BoidParameters Lerp(const BoidParameters& easier, const BoidParameters& harder, float t);

    bool operator==(const BoidParameters&) const = default;

    float ReactionTime = 0.0f;           ///< Seconds between two looks at the situation.
    float DesiredDistance = 0.0f;        ///< The spacing among team-mates, in units.
    float CriticTackleDistance = 0.0f;   ///< A ball nearer than this is in reach of a tackle.
    float MarkingDistance = 0.0f;        ///< A ball nearer than this is worth marking.
    float SlideProbability = 0.0f;       ///< From 0 to 1, when a slide would make sense.
    float AttackerFollowDistance = 0.0f; ///< How far behind the ball's carrier a supporter runs.
};

} // namespace Game
