#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <memory>
#include <string>

namespace Engine {
struct Material;
}

namespace Game {

/// A uniform's design, from which the texture that the body wears is painted.
struct Kit {
    /// The parts that have one plain colour, each a swatch of the texture.
    enum class Part { Sleeves, Trim, Shorts, Socks, Boots, Count };

    std::string Pattern; ///< A name from KitPatterns.cpp.
    Engine::Color Main;
    Engine::Color Alt;
    Engine::Color Sleeves;
    Engine::Color Shorts;
    Engine::Color Socks;
    Engine::Color Boots;
    int Number = 10; ///< On the back.

    /// Throws for an unknown pattern.
    std::shared_ptr<Engine::Material> MakeMaterial() const;

    /// The texture coordinates of a part's colour.
    static Engine::Vec2 SwatchUv(Part part);

    /// The texture coordinates of a point on the shirt: x from 0 to 0.5 across the front and on to 1 across the back,
    /// y from 0 at the neck to 1 at the hem.
    static Engine::Vec2 ShirtUv(Engine::Vec2 point);
};

} // namespace Game
