#pragma once

#include "content/stadiums/StadiumPiece.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
struct Material;
class Mesh;
class MeshRenderer;
class SceneObject;
} // namespace Engine

namespace Game {

struct StadiumStyle;

/// All that is seen of a stadium but its goals, for the pitch's behaviour to be wired to.
struct StadiumLooks {
    /// What is drawn in one call.
    struct Piece {
        std::string Name;
        StadiumPiece::Kinds Kind;
        std::shared_ptr<Engine::Mesh> Shape;
        std::shared_ptr<Engine::Material> Surface;
        bool Fades = false; ///< While it stands between the camera and play.
    };

    Engine::MeshRenderer& HomeColors; ///< The decorations of each half, which take a team's colour.
    Engine::MeshRenderer& AwayColors;
    std::shared_ptr<Engine::Material> TeamColorMaterial; ///< To be copied and tinted for them.

    static StadiumLooks AddTo(Engine::SceneObject& pitch, const StadiumStyle& style);

    /// Everything but the decorations in the teams' colours.
    static std::vector<Piece> Pieces(const StadiumStyle& style);

    static std::shared_ptr<Engine::Material> MakeSky(const StadiumStyle& style);
};

} // namespace Game
