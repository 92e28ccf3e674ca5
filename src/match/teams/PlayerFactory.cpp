/*
 * Each character comes from the template, by way of the pool or as a fresh copy, and is then given
 * its side and team.
 */
#include "match/teams/PlayerFactory.h"

#include "characters/CharacterBehaviour.h"
#include "framework/OrvObjectPoolManager.h"
#include "match/SceneController.h"

namespace Game::PlayerFactory {

using namespace Engine;

CharacterBehaviour& CreateCharacter(const TeamData& team, Side side, bool pool) {
    const Template& prefab = SceneController::Instance()->BotPrefab;
    SceneObject& object = pool ? Orvanta::OrvObjectPoolManager::Spawn(prefab) : prefab.Instantiate();
    // A pooled object may have been used before, so the component is reused if present, and side
    // and team are set on every call.
    CharacterBehaviour& character = object.GetOrAdd<CharacterBehaviour>();
    character.SetSide(side);
    character.SetTeam(team);
    return character;
}

std::vector<Ref<CharacterBehaviour>> CreateTeam(const TeamData& team, Side side, int teamSize) {
    std::vector<Ref<CharacterBehaviour>> characters;
    // A size of zero or less gives an empty team.
    for (int i = 0; i < teamSize; ++i)
        characters.emplace_back(&CreateCharacter(team, side, true));
    return characters;
}

} // namespace Game::PlayerFactory
