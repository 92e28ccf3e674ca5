#include "leagues/LeaderboardWire.h"

#include "data/PlayerData.h"
#include "framework/OrvTypeMapper.h"

#include <fmt/format.h>

namespace Orvanta::LeaderboardWire {

std::string JoinIds(const std::vector<int>& ids) {
    return fmt::to_string(fmt::join(ids, ","));
}

std::string OwnPlayerData() {
    // The game's player data always has a profile; only the base's stand-in has none.
    const PlayerProfile profile = Game::PlayerData::Instance().PlayerProfile().value_or(PlayerProfile{});
    return OrvTypeMapper::GetMapper<PlayerProfile, std::string>()->Map(profile);
}

} // namespace Orvanta::LeaderboardWire
