#pragma once

#include "engine/core/Color.h"

namespace Engine {
class ParticleSystem;
class SceneObject;
class TrailRenderer;
} // namespace Engine

/// The game's particle effects. Each function adds one as a new child of `parent`, where it waits to be played.
namespace Game::Effects {

/// Kicked up by a sprinter's feet, for as long as it plays.
Engine::ParticleSystem& AddDust(Engine::SceneObject& parent);

/// Flames that stream off a character in fury, for as long as it plays.
Engine::ParticleSystem& AddFury(Engine::SceneObject& parent);

/// Stars that fly off a head that has taken a knock.
Engine::ParticleSystem& AddKnockStars(Engine::SceneObject& parent);

/// Sparks that rise around a fully charged character, for as long as it plays.
Engine::ParticleSystem& AddFullCharge(Engine::SceneObject& parent);

/// The ball bursting in the net; it sprays along its object's forward axis.
Engine::ParticleSystem& AddGoalBurst(Engine::SceneObject& parent);

/// A cloud in which something vanishes.
Engine::ParticleSystem& AddPoof(Engine::SceneObject& parent);

/// For views: a cannon's shot of confetti that flies about 1,200 layout units along its object's up axis.
Engine::ParticleSystem& AddConfetti(Engine::SceneObject& parent);

/// Glitter around whoever wears a whole set; it plays by itself. `rate` is in sparkles a second.
Engine::ParticleSystem& AddGlitter(Engine::SceneObject& parent, const Engine::Color& tint, float rate);

/// The ribbon behind a ball, added to `object` itself.
Engine::TrailRenderer& AddBallTrail(Engine::SceneObject& object, const Engine::Color& tint);

} // namespace Game::Effects
