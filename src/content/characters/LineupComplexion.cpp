/*
 * Picks the figure's complexion when it gets a new wearer, and again when the teams have spawned
 * and its place in the line-up is known.
 */
#include "content/characters/LineupComplexion.h"

#include "characters/CharacterBehaviour.h"
#include "content/characters/CharacterLooks.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "match/GameFieldBehaviour.h"

namespace Game {

using namespace Engine;

void LineupComplexion::OnCreate() {
    GameFieldBehaviour::TeamsSpawned.Subscribe(this, &LineupComplexion::OnTeamsSpawned);
}

void LineupComplexion::OnParentChanged() {
    CharacterBehaviour* wearer = Owner().GetInParents<CharacterBehaviour>();
    // Without a character above it the figure keeps its last wearer, so coming back to the same
    // one leaves its complexion alone.
    if (wearer && _wearer != wearer) {
        _wearer = wearer;
        Apply(0);
    }
}

void LineupComplexion::OnTeamsSpawned(const std::vector<Ref<CharacterBehaviour>>& lineup) {
    _wearer = Owner().GetInParents<CharacterBehaviour>();
    // Places 0 to 5 give complexions 0, 1, 1, 2, 2 and 3, so 0 goes to the first place alone.
    for (int place = 0; _wearer && place < std::ssize(lineup); ++place) {
        // The teams take turns in the line-up; each gets every complexion.
        if (lineup[place] == _wearer)
            Apply(place / 2 + place % 2);
    }
}

void LineupComplexion::Apply(int complexion) const {
    CharacterLooks::SetComplexion(Owner().Require<MeshRenderer>(), complexion);
}

} // namespace Game
