#pragma once

#include "content/pitch/PitchDimensions.h"

#include <memory>

namespace Engine {
class MeshBuilder;
class Texture;
} // namespace Engine

namespace Game {

struct StadiumStyle;

/// The pieces that every stadium is made of, in the pitch's units.
namespace StadiumParts {

// The stands ring the pitch, rising outwards from their front wall.
inline constexpr float StandsHalfWidth = PitchDimensions::HalfWidth + 3.0f;
inline constexpr float StandsHalfLength = PitchDimensions::GroundHalfLength + 1.5f;
inline constexpr float StandsDepth = 9.0f;
inline constexpr float StandsHeight = 9.4f;
inline constexpr float FrontWallHeight = 1.7f; ///< Of the stands, before their first row.

/// The playing surface, its markings and all the land around it.
void AddGround(Engine::MeshBuilder& mesh, const StadiumStyle& style);

/// The boards around the pitch, in runs that each fade on their own where they would hide play: each side, and each
/// end on either side of its goal. They show the texture of PaintBoards.
inline constexpr int BoardRuns = 6;
void AddBoards(Engine::MeshBuilder& mesh, int run);
std::shared_ptr<Engine::Texture> PaintBoards(const StadiumStyle& style);

/// The stands; their seats show the texture of PaintCrowd.
void AddStands(Engine::MeshBuilder& mesh, const StadiumStyle& style);
std::shared_ptr<Engine::Texture> PaintCrowd(const StadiumStyle& style);

/// The white banners and flags of the half at high z, to be tinted in a team's colour.
void AddTeamDecorations(Engine::MeshBuilder& mesh);

void AddClouds(Engine::MeshBuilder& mesh, const StadiumStyle& style);

/// A mast of lamps behind each corner of the stands.
void AddFloodlights(Engine::MeshBuilder& mesh);

// What each stadium has around it, beyond its stands.
void AddMeadow(Engine::MeshBuilder& mesh);    ///< Round trees on green hills.
void AddPalms(Engine::MeshBuilder& mesh);     ///< Palm trees, and the sea behind the far end.
void AddSkyline(Engine::MeshBuilder& mesh);   ///< Tower blocks with lit windows.
void AddDesert(Engine::MeshBuilder& mesh);    ///< Cacti and red mesas.
void AddMountains(Engine::MeshBuilder& mesh); ///< Snow-capped peaks and pines.
void AddBlossoms(Engine::MeshBuilder& mesh);  ///< Blossoming trees and a red gate.
void AddNightSky(Engine::MeshBuilder& mesh);  ///< Floodlights, a moon and stars.
void AddVolcano(Engine::MeshBuilder& mesh);   ///< A glowing volcano and smouldering rocks.
void AddWinter(Engine::MeshBuilder& mesh);    ///< Snowy pines, presents and a snowman.
void AddSpooky(Engine::MeshBuilder& mesh);    ///< Bare trees, grinning pumpkins and a big moon.

} // namespace StadiumParts
} // namespace Game
