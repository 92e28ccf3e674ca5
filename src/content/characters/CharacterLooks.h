#pragma once

namespace Engine {
class MeshRenderer;
class ParticleSystem;
class SceneObject;
} // namespace Engine

namespace Game {

/// The visible parts of a body, for its behaviour to be wired to.
struct CharacterLooks {
    Engine::MeshRenderer& Figure;    ///< Takes the uniform's material.
    Engine::SceneObject& HatAnchor;  ///< In the middle of the head; a hat goes under it with no offset.
    Engine::SceneObject& SetEffects; ///< At the feet; a set's special effects go under it.
    Engine::SceneObject& RunEffects; ///< Holds the sprint's and the fury's particles, which a set's effects replace.
    Engine::ParticleSystem& Sprint;
    Engine::ParticleSystem& Fury;
    Engine::ParticleSystem& Collision;
    Engine::ParticleSystem& FullCharge;

    /// Dresses `body`, which must already hold the bones of `CharacterRig`.
    static CharacterLooks AddTo(Engine::SceneObject& body);

    /// Gives the figure one of `CharacterMesh::Complexions`; the number wraps around.
    static void SetComplexion(Engine::MeshRenderer& figure, int complexion);
};

} // namespace Game
