#pragma once

#include "characters/CharacterStates.h"
#include "data/models/CustomizationsSet.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine {
class ParticleSystem;
class Renderer;
} // namespace Engine

namespace Game {

namespace CoinRush {
class CoinRushCharacterBehaviour;
}

class CharacterBehaviour;
class RagdollHelper;

/// The visible figure of a character, taken from the pool: its uniform, its hat, and the effects of running and of a
/// set.
class PlayerBodyBehaviour : public Engine::Component {
public:
    /// Raised for each fury particle system at every `SetRunningLevel`, whether or not anything changed.
    Engine::Event<bool> FurryModeActivated;

    std::vector<Engine::Ref<Engine::Renderer>> UniformRenderers;
    Engine::Ref<Engine::SceneObject> HatParenTransform;
    Engine::Ref<Engine::SceneObject> SpecialEffectRoot;
    std::vector<Engine::Ref<Engine::ParticleSystem>> SprintParticles;
    std::vector<Engine::Ref<Engine::ParticleSystem>> FuryParticles;
    Engine::Ref<Engine::ParticleSystem> CollideParticle;
    Engine::Ref<Engine::ParticleSystem> FullChargeParticle;
    Engine::Ref<Engine::SceneObject> ReplaceableParticleRoot; ///< Hidden while a set's effects are worn.

    Engine::Ref<Engine::SceneObject> HatTransform() const { return _hat; }
    Engine::Ref<Engine::SceneObject> UniformEffects() const { return _uniformEffects; }
    float GetHeight() const { return 2.0f; }

    /// Becomes the character's child, follows its state, and wears the set of its side.
    void SetParent(CharacterBehaviour& parent);
    /// The Coin Rush form: a bot wears the set of the bots' outfit, the player its own.
    void SetParent(CoinRush::CoinRushCharacterBehaviour& parent);

    void SetCharacterUniform(const std::shared_ptr<Engine::Material>& uniformMaterial); ///< None changes nothing.
    void SetCharacterHat(const Engine::Template& hat);
    void AssignSet(const CustomizationsSet& set);

    /// Dust above level 0, fury above level 1.
    void SetRunningLevel(int level);
    void StopRunningParticles() { SetRunningLevel(-1); }
    void ToggleFullChargeParticle(bool toggle);
    void FireCollisionParticle();

    /// Stands on its parent again, unturned.
    void Reset();

    void OnEnable() override;
    void OnDisable() override;

private:
    void WearSetEffects(bool wear);
    void OnPlayerSetChanged(bool equippedNewSet);
    void OnStateChanged(CharacterBehaviour& character, CharacterStates state);
    void OnRagdolled(RagdollHelper& ragdoll) { ShowSetEffects(ragdoll, false); }
    void OnRagdollDisabled(RagdollHelper& ragdoll) { ShowSetEffects(ragdoll, true); }
    void ShowSetEffects(const RagdollHelper& ragdoll, bool show);

    Engine::Ref<CharacterBehaviour> _parent;
    CustomizationsSet _set;
    Engine::Ref<Engine::SceneObject> _hat;
    Engine::Ref<Engine::SceneObject> _uniformEffects;
};

} // namespace Game
