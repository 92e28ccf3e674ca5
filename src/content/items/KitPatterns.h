#pragma once

#include <string_view>

namespace Engine {
class Painter;
}

namespace Game {

struct Kit;

/// Paints one side of a shirt that is already in its main colour. The side is 100 wide and 100 high from neck to hem;
/// paint on to 110.
using KitPattern = void (*)(Engine::Painter&, const Kit&);

/// The pattern that the catalogue calls `name`; throws when there is none.
KitPattern FindKitPattern(std::string_view name);

} // namespace Game
