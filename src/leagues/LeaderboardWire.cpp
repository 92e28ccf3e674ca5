#include "leagues/LeaderboardWire.h"

#include "data/PlayerData.h"
#include "framework/OrvTypeMapper.h"

#include <fmt/format.h>

namespace Orvanta::LeaderboardWire {

std::string JoinIds(const std::vector<int>& ids) {
    return fmt::to_string(fmt::join(ids, ","));
}

std::string OwnPlayerData() {
    const PlayerProfile profile = Game::PlayerData::Instance().PlayerProfile().value();
    return OrvTypeMapper::GetMapper<PlayerProfile, std::string>()->Map(profile);
}

} // namespace Orvanta::LeaderboardWire
