#pragma once

#include "engine/scene/Component.h"

namespace Game {

/// Tells what a part of a stadium's looks is.
class StadiumPiece : public Engine::Component {
public:
    enum class Kinds {
        Ground,
        Boards,
        Stands,
        Clouds,
        Scenery,
        Decorations, ///< In the teams' colours: the corner flags, those on the stands and a strip along them.
    };

    Kinds Kind = Kinds::Ground;
};

} // namespace Game
