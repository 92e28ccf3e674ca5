#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Game {

class CharacterBehaviour;

/// Gives the figure on its object a complexion by its character's place in the line-up. Bodies go from hand to hand
/// through the pool, and this way the player's own character, first in the line-up or in none, always looks the same.
class LineupComplexion : public Engine::Component {
public:
    void OnCreate() override;
    void OnEnable() override { OnParentChanged(); }
    void OnParentChanged() override;

private:
    void OnTeamsSpawned(const std::vector<Engine::Ref<CharacterBehaviour>>& lineup);
    void Apply(int complexion) const;

    Engine::Ref<CharacterBehaviour> _wearer; ///< Whom the present complexion was chosen for.
};

} // namespace Game
