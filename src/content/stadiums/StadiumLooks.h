#pragma once

#include <memory>

namespace Engine {
struct Material;
class MeshRenderer;
class SceneObject;
} // namespace Engine

namespace Game {

struct StadiumStyle;

/// All that is seen of a stadium but its goals, for the pitch's behaviour to be wired to.
struct StadiumLooks {
    Engine::MeshRenderer& HomeColors; ///< The decorations of each half, which take a team's colour.
    Engine::MeshRenderer& AwayColors;
    std::shared_ptr<Engine::Material> TeamColorMaterial; ///< To be copied and tinted for them.

    static StadiumLooks AddTo(Engine::SceneObject& pitch, const StadiumStyle& style);

    static std::shared_ptr<Engine::Material> MakeSky(const StadiumStyle& style);
};

} // namespace Game
