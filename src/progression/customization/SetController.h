#pragma once

#include "data/models/CustomizationsSet.h"
#include "engine/core/Event.h"

namespace Game {

struct TeamData;

/// Notices when the pieces that are worn, or tried on, make up the set of a VIP pack.
class SetController {
public:
    static inline Engine::StaticEvent<bool> PlayerSetChanged; ///< Whether the player now wears a set.

    /// Starts to watch the player's items, provided that the premium shop is initialised.
    static void Initialize();
    static void Dispose();

    /// While this is false, every set is the empty one.
    static bool Active();
    static bool Enabled();

    /// Whether the pieces name the same pack, or all none. The ball may be left out.
    static bool HasSetEquipped(Engine::Ref<UniformItemData> uniform, Engine::Ref<HatItemData> hat,
                               Engine::Ref<BallItemData> ball);
    static SetBonuses GetBonuses(Engine::Ref<UniformItemData> uniform, Engine::Ref<HatItemData> hat,
                                 Engine::Ref<BallItemData> ball);
    static CustomizationsSet GetSet(Engine::Ref<UniformItemData> uniform, Engine::Ref<HatItemData> hat,
                                    Engine::Ref<BallItemData> ball);

    /// Of the items that the player shows: a tried one goes before the equipped one.
    static CustomizationsSet GetPlayerSet();

    /// A team has no ball, so its uniform and hat are enough.
    static CustomizationsSet GetTeamSet(const TeamData& team);

private:
    static void CheckAndSetPlayerSet();
};

} // namespace Game
