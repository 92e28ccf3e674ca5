#pragma once

#include "engine/core/Math.h"

#include <array>
#include <string_view>

/// The one skeleton that every character shares. At rest it stands on the origin, 2 high, faces +z
/// and lets its arms hang; every bone has the identity rotation, and its right side is +x.
namespace Game::CharacterRig {

inline constexpr std::string_view Hips = "Hips";
inline constexpr std::string_view Spine = "Spine";
inline constexpr std::string_view Head = "Head";
inline constexpr std::string_view Eyes = "Eyes";   ///< Flattened for a blink.
inline constexpr std::string_view Mouth = "Mouth"; ///< Turned upside down for a frown.
inline constexpr std::string_view LeftUpperArm = "LeftUpperArm";
inline constexpr std::string_view LeftLowerArm = "LeftLowerArm";
inline constexpr std::string_view LeftHand = "LeftHand";
inline constexpr std::string_view RightUpperArm = "RightUpperArm";
inline constexpr std::string_view RightLowerArm = "RightLowerArm";
inline constexpr std::string_view RightHand = "RightHand";
inline constexpr std::string_view LeftUpperLeg = "LeftUpperLeg";
inline constexpr std::string_view LeftLowerLeg = "LeftLowerLeg";
inline constexpr std::string_view LeftFoot = "LeftFoot";
inline constexpr std::string_view LeftToes = "LeftToes";
inline constexpr std::string_view RightUpperLeg = "RightUpperLeg";
inline constexpr std::string_view RightLowerLeg = "RightLowerLeg";
inline constexpr std::string_view RightFoot = "RightFoot";
inline constexpr std::string_view RightToes = "RightToes";

inline constexpr float Height = 2.0f;
/// Of the upright cylinder about the feet that holds the whole figure: its head, and its lean as it runs or charges.
inline constexpr float FigureRadius = 1.0f;
inline constexpr float HeadRadius = 0.40f;
inline constexpr float HeadCentre = 0.38f;  ///< Above the head bone, which is the neck's pivot.
inline constexpr float TorsoLength = 0.50f; ///< From the spine bone up to the neck.
inline constexpr float TorsoHalfWidth = 0.28f;
inline constexpr float UpperArmLength = 0.22f;
inline constexpr float LowerArmLength = 0.20f;
inline constexpr float UpperLegLength = 0.24f;
inline constexpr float LowerLegLength = 0.24f;
inline constexpr float AnkleHeight = 0.10f; ///< From the sole up to the foot bone.

struct Bone {
    std::string_view Name;
    std::string_view Parent;   ///< Empty for the hips, which hang on the body's root.
    Engine::Vec3 RestPosition; ///< Relative to the parent.
};

/// Parents come before their children.
inline constexpr std::array<Bone, 19> Bones{{
    {Hips, {}, {0.0f, 0.62f, 0.0f}},
    {Spine, Hips, {0.0f, 0.10f, 0.0f}},
    {Head, Spine, {0.0f, TorsoLength, 0.0f}},
    {Eyes, Head, {0.0f, 0.36f, 0.46f}},
    {Mouth, Head, {0.0f, 0.175f, 0.439f}},
    {LeftUpperArm, Spine, {-0.34f, 0.40f, 0.0f}},
    {LeftLowerArm, LeftUpperArm, {0.0f, -UpperArmLength, 0.0f}},
    {LeftHand, LeftLowerArm, {0.0f, -LowerArmLength, 0.0f}},
    {RightUpperArm, Spine, {0.34f, 0.40f, 0.0f}},
    {RightLowerArm, RightUpperArm, {0.0f, -UpperArmLength, 0.0f}},
    {RightHand, RightLowerArm, {0.0f, -LowerArmLength, 0.0f}},
    {LeftUpperLeg, Hips, {-0.14f, -0.04f, 0.0f}},
    {LeftLowerLeg, LeftUpperLeg, {0.0f, -UpperLegLength, 0.0f}},
    {LeftFoot, LeftLowerLeg, {0.0f, -LowerLegLength, 0.0f}},
    {LeftToes, LeftFoot, {0.0f, -0.05f, 0.16f}},
    {RightUpperLeg, Hips, {0.14f, -0.04f, 0.0f}},
    {RightLowerLeg, RightUpperLeg, {0.0f, -UpperLegLength, 0.0f}},
    {RightFoot, RightLowerLeg, {0.0f, -LowerLegLength, 0.0f}},
    {RightToes, RightFoot, {0.0f, -0.05f, 0.16f}},
}};

} // namespace Game::CharacterRig
