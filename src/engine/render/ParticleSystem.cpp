/*
 * Simulates particles without storing their motion. Begin and OnLateUpdate call Emit, which
 * records births; Submit asks Particles for the present state, and Follow rebuilds each particle
 * from its birth, its seed and its age. The same seed yields the same rolls every frame, so a
 * particle keeps its character only as long as the rolls in Follow keep their order and the
 * Settings stay as they are.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Viewpoint.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

/// A particle's own run of numbers. The game's generator is left alone, so that effects never change a match.
class Dice {
public:
    // Multiplying by an odd number is one-to-one in 32 bits, so different seeds start from
    // different states.
    explicit Dice(std::uint32_t seed) : _state(seed * 0x85ebca6bU) {}

    /// From 0 up to, but not including, 1.
    float Roll() {
        std::uint32_t bits = _state += 0x9e3779b9U;
        bits = (bits ^ bits >> 16) * 0x21f0aaadU;
        bits = (bits ^ bits >> 15) * 0x735a2d97U;
        // Keeps 24 bits, which a float holds exactly, so the largest result is 16777215 / 16777216
        // and never rounds up to 1. The choice of tint relies on that.
        return static_cast<float>((bits ^ bits >> 15) >> 8) / (1 << 24);
    }

    float Within(ParticleSettings::Range range) { return Math::Lerp(range.Min, range.Max, Roll()); }

    // Braces fix the order of the three rolls as x, y, z, which parentheses would leave to the
    // compiler. A roll of 0.75 lands halfway from the middle to the positive side.
    Vec3 InBox(Vec3 halfSize) { return halfSize * (2.0f * Vec3{Roll(), Roll(), Roll()} - 1.0f); }

    Vec3 InCone(Vec3 axis, float degrees) {
        // An even spread of heights covers the cap of the sphere evenly, whereas an even spread of
        // angles would crowd the axis. At 180 degrees heights run from -1 to 1, the whole sphere;
        // at 0 the result is the axis itself.
        const float height = Math::Lerp(std::cos(degrees * Math::DegToRad), 1.0f, Roll());
        const float reach = std::sqrt(1.0f - height * height);
        const float angle = 2.0f * Math::Pi * Roll();
        return Math::FromToRotation(Math::Up, axis) * Vec3(reach * std::cos(angle), height, reach * std::sin(angle));
    }

private:
    std::uint32_t _state;
};

/// How far something has come after `age` seconds under gravity and drag.
Vec3 Flight(Vec3 velocity, float gravity, float drag, float age) {
    const Vec3 pull = -gravity * Math::Up;
    // The formula below divides by drag, so motion without drag has its own.
    if (drag <= 0.0f)
        return velocity * age + pull * (age * age / 2.0f);
    // The speed at which drag balances gravity: gravity 10 and drag 2 end in a fall at 5. The rest
    // of the starting velocity dies away exponentially.
    const Vec3 finalVelocity = pull / drag;
    return finalVelocity * age + (velocity - finalVelocity) * ((1.0f - std::exp(-drag * age)) / drag);
}

} // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings, std::shared_ptr<Material> surface)
    : Settings(std::move(settings)) {
    // Surface is inherited, so it cannot be set in the initialiser list.
    Surface = std::move(surface);
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Owner().GetAllInChildren<ParticleSystem>())
        system->Begin();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Owner().GetAllInChildren<ParticleSystem>())
        system->_playing = false;
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : Owner().GetAllInChildren<ParticleSystem>())
        system->_births.clear();
}

bool ParticleSystem::IsAlive() const {
    // Births are kept until the longest possible lifetime has passed, so this can stay true a
    // little after the last particle has vanished.
    return std::ranges::any_of(Owner().GetAllInChildren<ParticleSystem>(), [](const ParticleSystem* system) {
        return system->_playing || !system->_births.empty();
    });
}

std::vector<ParticleSystem::Particle> ParticleSystem::Particles() const {
    std::vector<Particle> particles;
    for (const Birth& birth : _births) {
        if (const std::optional<Particle> particle = Follow(birth))
            particles.push_back(*particle);
    }
    return particles;
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (Settings.PlayOnEnable)
        Begin();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    _playing = false;
    _births.clear();
}

void ParticleSystem::OnLateUpdate() {
    // Only the front needs checking, as births are in order of time. Lives are rolled in Follow
    // and not recorded, so the longest one decides. This comes before the test for playing, so
    // that a stopped system still sheds its births.
    while (!_births.empty() && Now() - _births.front().Time > Settings.Lifetime.Max)
        _births.pop_front();
    if (!_playing)
        return;

    double played = Now() - _startTime;
    if (!Settings.Looping && played >= Settings.Duration) {
        // Capping the time gives the exact total however late the last frame is: rate 10 and
        // duration 1, seen at 1.3 seconds, make 10 particles and not 13. This last batch is still
        // emitted below.
        played = Settings.Duration;
        _playing = false;
    }
    // Counting from the start, not frame by frame, loses no fractions: at rate 10, 0.25 seconds
    // makes 2 due and 0.3 makes 3, so one more is emitted.
    const auto due = static_cast<int>(played * Settings.Rate);
    // After a long frame, only as many as could be in flight together.
    Emit(std::min(due - _emittedAtRate, Math::CeilToInt(Settings.Rate * Settings.Lifetime.Max)));
    // Particles left out by the cap count as emitted, so later frames do not try to catch up.
    _emittedAtRate = due;
}

void ParticleSystem::Submit(RenderQueue& queue, const Viewpoint& viewpoint) const {
    for (const Particle& particle : Particles()) {
        const Vec3 right = viewpoint.Rotation * Vec3(particle.Right, 0.0f);
        const Vec3 up = viewpoint.Rotation * Vec3(particle.Up, 0.0f);
        // Corners go round from the top left, with v = 0 along the top, in the order that AddQuad
        // needs.
        queue.AddQuad(Surface, {TexturedVertex(particle.Position - right + up, {0.0f, 0.0f}, particle.Tint),
                                TexturedVertex(particle.Position + right + up, {1.0f, 0.0f}, particle.Tint),
                                TexturedVertex(particle.Position + right - up, {1.0f, 1.0f}, particle.Tint),
                                TexturedVertex(particle.Position - right - up, {0.0f, 1.0f}, particle.Tint)});
    }
}

double ParticleSystem::Now() const {
    // Births and the start time are stamped with this clock, so RealTime must not change while
    // either is in use.
    return Settings.RealTime ? Time::RealTime() : Time::GameTime();
}

void ParticleSystem::Begin() {
    if (_playing || !IsLive())
        return;
    _playing = true;
    _startTime = Now();
    _emittedAtRate = 0;
    Emit(Settings.Burst);
}

void ParticleSystem::Emit(int count) {
    for (int particle = 0; particle < count; ++particle)
        _births.push_back({Now(), _nextSeed++, Owner().Position(), Owner().Rotation(), Owner().WorldScale().x});
}

std::optional<ParticleSystem::Particle> ParticleSystem::Follow(const Birth& birth) const {
    Dice dice(birth.Seed);
    const auto age = static_cast<float>(Now() - birth.Time);
    const float progress = age / dice.Within(Settings.Lifetime);
    // Written as a negation so that a zero lifetime at age zero, which gives NaN, also counts as
    // over.
    if (!(progress < 1.0f))
        return std::nullopt;

    const bool follows = Settings.FollowsObject;
    const Quat rotation = follows ? Owner().Rotation() : birth.Rotation;
    const float scale = follows ? Owner().WorldScale().x : birth.Scale;
    const Vec3 start = rotation * dice.InBox(Settings.Volume);
    const Vec3 heading = rotation * dice.InCone(Settings.Direction, Settings.Spread);
    // Gravity is added after the heading has been rotated, so it pulls down in the world however
    // the object is turned.
    const Vec3 flight = Flight(heading * dice.Within(Settings.Speed), Settings.Gravity, Settings.Drag, age);

    // Growing out of nothing, in the first moments, keeps particles from popping into view.
    constexpr float GrowSeconds = 0.06f;
    const float growth = Math::Clamp01(age / GrowSeconds) * Math::Lerp(1.0f, Settings.EndSize, progress);
    const float halfSize = dice.Within(Settings.Size) * scale * growth / 2.0f;
    const float spin = dice.Within(Settings.Spin);
    const float angle = spin == 0.0f ? 0.0f : (360.0f * dice.Roll() + spin * age) * Math::DegToRad;
    // Shrinking the upward edge by a cosine makes the quad seem to flip over, at its own rate of 6
    // to 12 radians a second.
    const float tumble = Settings.Flutter ? std::cos(angle + dice.Within({6.0f, 12.0f}) * age) : 1.0f;

    // Needs at least one tint. With three, a roll of 0.5 gives 1.5 and so picks index 1.
    const auto choice = static_cast<std::size_t>(dice.Roll() * static_cast<float>(Settings.Tints.size()));
    Color tint = Settings.Tints[choice] * Math::Lerp(Colors::White, Settings.EndTint, progress);
    if (Settings.FadeShare > 0.0f)
        tint.A *= Math::Clamp01((1.0f - progress) / Settings.FadeShare);

    return Particle{.Position = (follows ? Owner().Position() : birth.Position) + (start + flight) * scale,
                    .Right = halfSize * Vec2(std::cos(angle), std::sin(angle)),
                    .Up = halfSize * tumble * Vec2(-std::sin(angle), std::cos(angle)),
                    .Tint = tint};
}

} // namespace Engine
