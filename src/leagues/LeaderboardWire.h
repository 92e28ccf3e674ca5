#pragma once

#include <string>
#include <vector>

/// The form values that the handshake and the leaderboard requests share.
namespace Orvanta::LeaderboardWire {

/// "5,9"; empty for no ids.
std::string JoinIds(const std::vector<int>& ids);

/// The player-data JSON of the one who is playing.
std::string OwnPlayerData();

} // namespace Orvanta::LeaderboardWire
