#include "playtest/ScriptedPlayer.h"

#include "playtest/MatchPlayer.h"

namespace Playtest {

std::unique_ptr<ScriptedPlayer> ScriptedPlayer::ForPlayUnderWay() {
    if (MatchPlayer::IsUnderWay())
        return std::make_unique<MatchPlayer>();
    return nullptr;
}

} // namespace Playtest
