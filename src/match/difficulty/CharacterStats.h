#pragma once

#include "data/models/SetBonuses.h"
#include "engine/core/Json.h"

#include <optional>
#include <string_view>

namespace Game {

/// The numbers behind a character's running, shooting and tackling.
struct CharacterStats {
    /// Members are named like the fields; an absent one is 0.
    static CharacterStats FromJson(const Engine::Json& json);

    /// None unless the text is a JSON object.
    static std::optional<CharacterStats> Parse(std::string_view text);

    /// `t` is clamped. `TacklePriority` and `SetBonuses` come out as 0.
    static CharacterStats Lerp(const CharacterStats& from, const CharacterStats& to, float t);

    bool operator==(const CharacterStats&) const = default;

    float BaseSpeed = 0.0f; ///< These three in units a second.
    float BoostSpeed = 0.0f;
    float FurySpeed = 0.0f;
    float ManeuverAbility = 0.0f; ///< How readily it turns.
    float Acceleration = 0.0f;
    float ChargeDuration = 0.0f;   ///< Seconds until a shot is fully charged.
    float MaxRotationSpeed = 0.0f; ///< Degrees a physics step.
    float ShootingPower = 0.0f;
    float ShootingElevation = 0.0f; ///< The upward part of a shot.
    float SnappingAngle = 0.0f;     ///< Degrees within which it takes the ball.
    float SlidingPower = 0.0f;
    float ChasingAbility = 0.0f;     ///< Each point shortens a bot's pause between decisions by a tenth, down to half.
    float SlidingProbability = 0.0f; ///< Percent of a bot's chases.
    float TacklePriority = 0.0f;     ///< Its weight in a tackle; set by the strength upgrade.
    Game::SetBonuses SetBonuses;
};

} // namespace Game
