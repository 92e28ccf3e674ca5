#pragma once

#include "data/models/CustomizationItemData.h"
#include "data/models/SetBonuses.h"

#include <optional>
#include <string>

namespace Game {

/// What a character wears, and what that gives.
struct CustomizationsSet {
    /// The pack that all pieces belong to: empty when none of them is in a set, none when they do not match.
    std::optional<std::string> SetName;
    Engine::Ref<UniformItemData> Uniform;
    Engine::Ref<BallItemData> Ball; ///< None for a team's set.
    Engine::Ref<HatItemData> Hat;
    Game::SetBonuses SetBonuses;

    /// Whether the pieces are the set of a pack.
    bool IsNamed() const { return SetName && !SetName->empty(); }

    bool operator==(const CustomizationsSet&) const = default;
};

} // namespace Game
