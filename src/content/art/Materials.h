#pragma once

#include "engine/render/Material.h"

/// The materials that most things are made of.
namespace Game::Materials {

/// Lit, in the mesh's own colours and, where the mesh asks for it, those of `image`.
inline std::shared_ptr<Engine::Material> Lit(std::shared_ptr<Engine::Texture> image = {}) {
    return std::make_shared<Engine::Material>(Engine::Material{.Image = std::move(image)});
}

/// Like `Lit`, without light and shade.
inline std::shared_ptr<Engine::Material> Flat(std::shared_ptr<Engine::Texture> image = {}) {
    return std::make_shared<Engine::Material>(
        Engine::Material{.Light = Engine::Shading::Unlit, .Image = std::move(image)});
}

/// Like `Flat`, letting through what is behind it.
inline std::shared_ptr<Engine::Material> SeeThrough(std::shared_ptr<Engine::Texture> image = {}) {
    std::shared_ptr<Engine::Material> material = Flat(std::move(image));
    material->Blend = Engine::Blending::Alpha;
    return material;
}

} // namespace Game::Materials
