#pragma once

#include "engine/core/Color.h"

#include <functional>
#include <string>

namespace Game {

/// A button as the code that asks for it describes it.
struct CustomizableButtonParams {
    std::string Term; ///< Translated when the button shows, and again at a change of language.
    Engine::Color Color;
    std::function<void()> Action;
};

} // namespace Game
