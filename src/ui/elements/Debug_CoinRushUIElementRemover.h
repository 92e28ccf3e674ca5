#pragma once

#include "engine/ui/Graphic.h"

#include <vector>

namespace Game {

/// Lists the graphics that a developer would hide to film Coin Rush.
// NOLINTNEXTLINE(readability-identifier-naming): the element's established name, prefix and all
class Debug_CoinRushUIElementRemover : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::Graphic>> Graphics;
};

} // namespace Game
