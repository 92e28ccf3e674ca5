/*
 * Holds the text keys and layer numbers that are handed to the state machine's setters, so
 * renaming or renumbering one here needs the same change in the animation graph.
 */
#pragma once

#include <string_view>

/// What the animation driver and the character's animation graph agree on.
namespace Game::AnimationParameters {

inline constexpr std::string_view Forward = "Forward";
inline constexpr std::string_view Turn = "Turn";
inline constexpr std::string_view OnGround = "OnGround";
inline constexpr std::string_view SlideAmount = "SlideAmount";
inline constexpr std::string_view Slide = "Slide";
inline constexpr std::string_view BendForward = "BendForward";
// An integer: 1 from the start of a shot until its clip reports the end. The clip event of the
// same name is separate and marks the kick itself.
inline constexpr std::string_view Shot = "Shot";
// A float: 1 for a stagger from the front, -1 otherwise.
inline constexpr std::string_view Tackled = "Tackled";
inline constexpr std::string_view GetUpFromBelly = "GetUpFromBelly";
inline constexpr std::string_view GetUpFromBack = "GetUpFromBack";
inline constexpr std::string_view Happy = "Happy";
inline constexpr std::string_view Sad = "Sad";
inline constexpr std::string_view SadParam = "SadParam";
inline constexpr std::string_view AskBall = "AskBall";
inline constexpr std::string_view Reset = "Reset";

/// "SadParam" picks one of this many.
inline constexpr int KindsOfDespair = 6;

} // namespace Game::AnimationParameters

namespace Game::AnimationLayers {

inline constexpr int Base = 0;
inline constexpr int Happy = 1;
inline constexpr int HitFromBehindUpper = 2;
inline constexpr int HitFromBehindLower = 3;
inline constexpr int Fury = 4;
inline constexpr int Turn = 5;
inline constexpr int Sad = 6;
inline constexpr int CallForPass = 7;
inline constexpr int Kick = 8;
inline constexpr int Face = 9;
// One past the last index, so it has to grow with each layer added.
inline constexpr int Count = 10;

} // namespace Game::AnimationLayers
