#pragma once

#include "engine/core/Color.h"

#include <functional>
#include <string_view>
#include <vector>

namespace Engine {
class MeshBuilder;
}

namespace Game {

/// How the two tones of the ground alternate.
enum class GroundPattern { Bands, Lanes, Checks };

/// All that sets one stadium's looks apart from another's.
struct StadiumStyle {
    GroundPattern Pattern = GroundPattern::Bands;
    Engine::Color GroundLight;
    Engine::Color GroundDark;
    Engine::Color Lines;
    Engine::Color Apron;       ///< The walkway between the boards and the stands.
    Engine::Color Countryside; ///< The land outside the stadium.

    std::vector<Engine::Color> Boards; ///< The panels' colours, in turn.
    Engine::Color Stands;
    std::vector<Engine::Color> Crowd; ///< The fans' shirts.

    Engine::Color SkyOverhead;
    Engine::Color SkyHorizon;
    Engine::Color Clouds; ///< Transparent for a clear sky.

    /// Adds what else there is to see, in the pitch's units; may be empty. StadiumParts.h says where there is room.
    std::function<void(Engine::MeshBuilder&)> Scenery;
};

/// The style that the catalogue calls `name`; throws when there is none.
StadiumStyle FindStadiumStyle(std::string_view name);

} // namespace Game
