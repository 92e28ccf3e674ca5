#pragma once

#include <string_view>

/// The game's layers; which of them meet is set in assets/tuning/physics.json.
namespace Game::LayerNames {

inline constexpr std::string_view Player = "Player";   ///< A standing character.
inline constexpr std::string_view Ragdoll = "Ragdoll"; ///< A tackled character, and every ragdoll's parts.
inline constexpr std::string_view PlayerTriggers = "PlayerTriggers"; ///< A character's reach for ball and opponents.
inline constexpr std::string_view Ball = "Ball";                     ///< The ball and its trigger.
inline constexpr std::string_view Field = "Field";                   ///< The ground.
inline constexpr std::string_view BallBoundaries = "BallBoundaries"; ///< The walls and the lid.
inline constexpr std::string_view Home = "Home";                     ///< The home goal.
inline constexpr std::string_view Away = "Away";                     ///< The away goal.
inline constexpr std::string_view Zones = "Zones";     ///< Volumes that are only measured and meet nothing.
inline constexpr std::string_view Preview = "Preview"; ///< The body that views show; only their cameras see it.

} // namespace Game::LayerNames

namespace Game::Tags {

inline constexpr std::string_view HomeGoal = "HomeGoal";
inline constexpr std::string_view AwayGoal = "AwayGoal";
inline constexpr std::string_view Crossbar = "Crossbar"; ///< The posts too.
inline constexpr std::string_view HomeTeam = "HomeTeam";
inline constexpr std::string_view AwayTeam = "AwayTeam";
inline constexpr std::string_view Ground = "Ground";

} // namespace Game::Tags
