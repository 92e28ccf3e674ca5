#pragma once

#include <memory>

namespace Engine {
struct Material;
}

namespace Game {

/// The white pictures that particles and trails are made of. Sharing them lets like particles be drawn together.
struct ParticleShapes {
    std::shared_ptr<Engine::Material> Puff;
    std::shared_ptr<Engine::Material> Glow;
    std::shared_ptr<Engine::Material> Ring;
    std::shared_ptr<Engine::Material> Star;
    std::shared_ptr<Engine::Material> Sparkle;
    std::shared_ptr<Engine::Material> Scrap;
    std::shared_ptr<Engine::Material> Streak; ///< For trails: soft along both edges.

    ParticleShapes();

    static const ParticleShapes& Shared();
};

} // namespace Game
