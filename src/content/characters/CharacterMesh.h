#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <array>
#include <string_view>

namespace Engine {
class MeshBuilder;
}

/// The figure that is drawn on the rig, modelled in the rig's rest pose.
namespace Game::CharacterMesh {

struct Complexion {
    Engine::Color Skin;
    Engine::Color Hair;
};

/// The first is the player's own.
inline constexpr std::array<Complexion, 4> Complexions{{
    {Engine::Color::Hex(0xffcda3), Engine::Color::Hex(0x7a4524)},
    {Engine::Color::Hex(0xc98a55), Engine::Color::Hex(0x2f2233)},
    {Engine::Color::Hex(0xf2b783), Engine::Color::Hex(0xd9892b)},
    {Engine::Color::Hex(0x9a6340), Engine::Color::Hex(0x241c2c)},
}};

/// Heads and hats are modelled about the head's middle, facing +z, for a head of this radius.
inline constexpr float ModelledHeadRadius = 0.5f;

/// How the modelled head sits on the head bone.
inline constexpr float HeadScale = 0.96f;
inline constexpr Engine::Vec3 HeadOffset{0.0f, 0.41f, 0.02f};

/// The place of the bone of that name in `CharacterRig::Bones`, and in the mesh.
int BoneIndex(std::string_view bone);

/// Where a bone rests, from the body's root.
Engine::Vec3 RestPosition(int bone);

/// The whole figure, each part on its bone. The clothes show the texture of a `Kit`.
void AddFigure(Engine::MeshBuilder& mesh, const Complexion& complexion);

/// Shirt and shorts alone, as they are worn.
void AddShirtAndShorts(Engine::MeshBuilder& mesh);

/// A head with its face, as it is modelled.
void AddHead(Engine::MeshBuilder& mesh, const Complexion& complexion);

} // namespace Game::CharacterMesh
