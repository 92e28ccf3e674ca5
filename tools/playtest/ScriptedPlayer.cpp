/*
 * Picks the scripted player for whichever game is under way, asking for a match before a Coin
 * Rush, and gives null when neither is.
 */
#include "playtest/ScriptedPlayer.h"

#include "playtest/CoinRushPlayer.h"
#include "playtest/MatchPlayer.h"

namespace Playtest {

std::unique_ptr<ScriptedPlayer> ScriptedPlayer::ForPlayUnderWay() {
    if (MatchPlayer::IsUnderWay())
        return std::make_unique<MatchPlayer>();
    if (CoinRushPlayer::IsUnderWay())
        return std::make_unique<CoinRushPlayer>();
    return nullptr;
}

} // namespace Playtest
