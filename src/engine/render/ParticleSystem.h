#pragma once

#include "engine/render/ParticleSettings.h"
#include "engine/render/Renderer.h"

#include <deque>

namespace Engine {

/// Gives off small pictures that face the camera. Only each particle's birth is recorded: where it is now follows from
/// its age, and is worked out when it is drawn. Playing, stopping and clearing also reach the systems on child objects.
class ParticleSystem : public Renderer {
public:
    /// A particle as it is at this moment, in world space.
    struct Particle {
        Vec3 Position;
        Vec2 Right; ///< From its middle to its right edge, in the plane that faces the viewer.
        Vec2 Up;    ///< Likewise to its top edge.
        Color Tint;
    };

    ParticleSettings Settings;

    ParticleSystem() = default;
    ParticleSystem(ParticleSettings settings, std::shared_ptr<Material> surface);

    /// Begins to give off particles; a system that is already doing so just carries on.
    void Play();

    /// Gives off no more; those in flight live out their time.
    void Stop();

    /// Removes the particles in flight.
    void Clear();

    /// Whether this system is giving off particles.
    bool IsPlaying() const { return _playing; }

    /// Whether it, or one below it, is playing or still has particles in flight.
    bool IsAlive() const;

    std::vector<Particle> Particles() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void Submit(RenderQueue& queue, const Viewpoint& viewpoint) const override;

private:
    struct Birth {
        double Time;
        std::uint32_t Seed;
        Vec3 Position;
        Quat Rotation;
        float Scale;
    };

    double Now() const;
    void Begin();
    void Emit(int count);
    std::optional<Particle> Follow(const Birth& birth) const;

    std::deque<Birth> _births; ///< Oldest first.
    bool _playing = false;
    double _startTime = 0.0;
    int _emittedAtRate = 0;
    std::uint32_t _nextSeed = static_cast<std::uint32_t>(InstanceId()) << 16;
};

} // namespace Engine
