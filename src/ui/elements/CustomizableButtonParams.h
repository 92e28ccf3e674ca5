#pragma once

#include "engine/core/Color.h"

#include <functional>
#include <string>

namespace Game {

/// A button as the code that asks for it describes it.
struct CustomizableButtonParams {
    std::string Text;
    Engine::Color Color;
    std::function<void()> Action;
};

} // namespace Game
