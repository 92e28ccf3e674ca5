#pragma once

/// Measures shared by a stadium's colliders and its looks. They are in the pitch's own units, which the game scales by
/// "fieldScale". The pitch is centred on the origin with the grass at height 0; the home goal is at low z.
namespace Game::PitchDimensions {

inline constexpr float HalfWidth = 19.0f;  ///< To the side boards, where the walls stand.
inline constexpr float HalfLength = 40.0f; ///< To the mouths of the goals, where the end boards stand.
inline constexpr float WallHeight = 14.0f; ///< Of the invisible walls, up to the lid.

/// The ground runs on behind the goal lines to carry the goals.
inline constexpr float GroundHalfWidth = HalfWidth;
inline constexpr float GroundHalfLength = 44.0f;

inline constexpr float CenterCircleRadius = 6.0f;
inline constexpr float BoxHalfWidth = 11.0f; ///< Of the penalty area.
inline constexpr float BoxDepth = 12.0f;

// A goal is measured in the units of its root, which the game scales by GameConfig's GoalScale. The root stands on the
// middle of the goal line with its +z pointing into the net, so the home goal's is turned by 180 degrees.
inline constexpr float GoalRootScale = 1.5f;
inline constexpr float GoalHalfWidth = 3.5f; ///< To the middle of a post.
inline constexpr float GoalHeight = 2.7f;    ///< To the middle of the crossbar.
inline constexpr float GoalDepth = 2.2f;
inline constexpr float PostRadius = 0.13f;

} // namespace Game::PitchDimensions
