/*
 * Dresses a pooled figure and drives its particles. SetParent hangs the figure on a character,
 * picks its set and, in the match form, subscribes to the character's state changes, which then
 * switch the running particles. Set changes and ragdoll switches arrive through events shared by
 * all figures, so the ragdoll handlers first check that the sender is their own object. The
 * current set's effects and the replaceable particles exclude each other.
 */
#include "characters/PlayerBodyBehaviour.h"

#include "characters/CharacterBehaviour.h"
#include "characters/RagdollHelper.h"
#include "coinrush/characters/CoinRushCharacterBehaviour.h"
#include "data/models/TeamData.h"
#include "engine/render/ParticleSystem.h"
#include "framework/OrvObjectPoolManager.h"
#include "progression/customization/SetController.h"

namespace Game {

using namespace Engine;
using Orvanta::OrvObjectPoolManager;

namespace {

void Toggle(ParticleSystem& particles, bool on) {
    if (on)
        particles.Play();
    else
        particles.Stop();
}

} // namespace

void PlayerBodyBehaviour::OnEnable() {
    SetController::PlayerSetChanged.Subscribe(this, &PlayerBodyBehaviour::OnPlayerSetChanged);
    RagdollHelper::RagdollDisabled.Subscribe(this, &PlayerBodyBehaviour::OnRagdollDisabled);
    RagdollHelper::Ragdolled.Subscribe(this, &PlayerBodyBehaviour::OnRagdolled);
}

// OnEnable does not take up the parent's StateChanged again, so a figure that was disabled follows
// a character only after the next SetParent.
void PlayerBodyBehaviour::OnDisable() {
    if (_parent)
        _parent->StateChanged.Unsubscribe(this, &PlayerBodyBehaviour::OnStateChanged);
    SetController::PlayerSetChanged.Unsubscribe(this, &PlayerBodyBehaviour::OnPlayerSetChanged);
    RagdollHelper::RagdollDisabled.Unsubscribe(this, &PlayerBodyBehaviour::OnRagdollDisabled);
    RagdollHelper::Ragdolled.Unsubscribe(this, &PlayerBodyBehaviour::OnRagdolled);
}

void PlayerBodyBehaviour::SetParent(CharacterBehaviour& parent) {
    Owner().SetParent(&parent.Owner(), Keep::World);
    Owner().SetLocalRotation({});
    // Dropping the former parent first also keeps a second call with the same parent from
    // subscribing twice.
    if (_parent)
        _parent->StateChanged.Unsubscribe(this, &PlayerBodyBehaviour::OnStateChanged);
    _parent = &parent;
    parent.StateChanged.Subscribe(this, &PlayerBodyBehaviour::OnStateChanged);
    // Only the away side looks up its team's set; any other side wears the player's own.
    AssignSet(parent.Side() == Side::Away ? SetController::GetTeamSet(parent.Team()) : SetController::GetPlayerSet());
}

void PlayerBodyBehaviour::SetParent(CoinRush::CoinRushCharacterBehaviour& parent) {
    Owner().SetParent(&parent.Owner(), Keep::World);
    Owner().SetLocalRotation({});
    if (_parent)
        _parent->StateChanged.Unsubscribe(this, &PlayerBodyBehaviour::OnStateChanged);
    // With no match character to follow, OnDisable has nothing to unsubscribe from, and running
    // levels must be set from outside.
    _parent = nullptr;
    if (!parent.IsBot) {
        AssignSet(SetController::GetPlayerSet());
        return;
    }
    TeamData outfit;
    outfit.UniformData = parent.Uniform();
    outfit.HatData = parent.Hat();
    AssignSet(SetController::GetTeamSet(outfit));
}

void PlayerBodyBehaviour::SetCharacterUniform(const std::shared_ptr<Material>& uniformMaterial) {
    if (!uniformMaterial)
        return;
    for (const Ref<Renderer>& renderer : UniformRenderers)
        renderer->Surface = uniformMaterial;
}

void PlayerBodyBehaviour::SetCharacterHat(const Template& hat) {
    // The old hat goes back to the pool before a new one is spawned, so an empty template simply
    // leaves the head bare.
    if (_hat)
        OrvObjectPoolManager::Recycle(*std::exchange(_hat, nullptr));
    if (!hat)
        return;
    _hat = &OrvObjectPoolManager::Spawn(hat, HatParenTransform.Get());
    _hat->SetLayer(Owner().Layer());
    if (_hat->ChildCount() > 0)
        _hat->Child(0).SetLayer(Owner().Layer());
}

void PlayerBodyBehaviour::AssignSet(const CustomizationsSet& set) {
    _set = set;
    WearSetEffects(set.IsNamed());
}

void PlayerBodyBehaviour::OnPlayerSetChanged(bool equippedNewSet) {
    _set = SetController::GetPlayerSet();
    WearSetEffects(equippedNewSet);
}

void PlayerBodyBehaviour::WearSetEffects(bool wear) {
    if (_uniformEffects)
        std::exchange(_uniformEffects, nullptr)->Destroy();
    // Effects need all three: the wish to wear them, a uniform in the set, and a template on that
    // uniform. If one is missing, nothing is spawned and the replaceable particles show instead.
    if (const Template effects = wear && _set.Uniform ? _set.Uniform->SpecialEffects() : Template())
        _uniformEffects = &OrvObjectPoolManager::Spawn(effects, SpecialEffectRoot.Get());
    ReplaceableParticleRoot->SetActive(!_uniformEffects);
}

void PlayerBodyBehaviour::ShowSetEffects(const RagdollHelper& ragdoll, bool show) {
    if (&ragdoll.Owner() == &Owner() && _uniformEffects)
        _uniformEffects->SetActive(show);
}

void PlayerBodyBehaviour::OnStateChanged(CharacterBehaviour& character, CharacterStates state) {
    // Leaving the running states passes level -1, which is below both thresholds and so stops dust
    // and fury alike.
    if (IsRunning(state))
        SetRunningLevel(character.BoostLevel());
    else
        StopRunningParticles();
}

void PlayerBodyBehaviour::SetRunningLevel(int level) {
    for (const Ref<ParticleSystem>& particles : SprintParticles)
        Toggle(*particles, level > BoostLevels::Base);
    // Level 1 plays the sprint dust but stops the fury and raises false; level 2 plays both and
    // raises true. Without fury systems the event is not raised at all.
    for (const Ref<ParticleSystem>& particles : FuryParticles) {
        Toggle(*particles, level > BoostLevels::Boost);
        FurryModeActivated.Raise(level > BoostLevels::Boost);
    }
}

void PlayerBodyBehaviour::ToggleFullChargeParticle(bool toggle) {
    Toggle(*FullChargeParticle, toggle);
    if (!toggle)
        FullChargeParticle->Clear();
}

void PlayerBodyBehaviour::FireCollisionParticle() {
    CollideParticle->Play();
}

void PlayerBodyBehaviour::Reset() {
    Owner().SetLocalPosition({});
    Owner().SetLocalRotation({});
}

} // namespace Game
