/*
 * Draws each particle of the `ParticleSystem` on the same object as one textured quad, tinted by
 * particle, graphic and opacity.
 */
#include "engine/ui/ParticleGraphic.h"

#include "engine/core/Screen.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void ParticleGraphic::Draw(DrawList2D& list, float opacity) {
    for (const ParticleSystem::Particle& particle : Owner().Require<ParticleSystem>().Particles()) {
        const Color tint = particle.Tint * Tint() * Colors::White.WithAlpha(opacity);
        const auto corner = [&](Vec2 uv) {
            // `Right` and `Up` span half the quad: uv (0, 0) gives minus `Right` plus `Up`, the
            // top left corner.
            const Vec2 point =
                Vec2(particle.Position) + particle.Right * (2.0f * uv.x - 1.0f) + particle.Up * (1.0f - 2.0f * uv.y);
            // Particle y runs up, vertex y down.
            return Vertex2D{{point.x, static_cast<float>(Screen::Height()) - point.y}, uv, tint};
        };
        list.AddQuad(_picture, {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
    }
}

} // namespace Engine
