#pragma once

#include <string_view>

namespace Engine {
class MeshBuilder;
}

namespace Game {

/// Models a hat on a head of radius 0.5 at the origin that faces +z. The hair reaches 0.53, the brows y = 0.15.
using HatRecipe = void (*)(Engine::MeshBuilder&);

/// The hat that the catalogue calls `name`; throws when there is none.
HatRecipe FindHat(std::string_view name);

} // namespace Game
