#pragma once

#include "engine/core/Random.h"
#include "standins/StateFile.h"
#include "standins/backend/Endpoint.h"
#include "standins/backend/Rivals.h"

#include <map>

namespace StandIns {

/// The local backend's three boards. A season starts when the player arrives without one; the first visit after its end
/// settles it, with its reward, promotion or relegation.
class Leagues {
public:
    Leagues(const std::filesystem::path& profileFolder, std::uint64_t seed, RankPrize rankPrize);

    /// The members "leaderboards" and, if any are due, "rewards" of a handshake's or a refresh's reply.
    Engine::Json Visit(const BackendRequest& request, const std::string& countryCode);

    BackendReply Refresh(const BackendRequest& request);
    BackendReply GetRankingList(const BackendRequest& request);
    BackendReply IncreaseScore(const BackendRequest& request);

private:
    Season Begin(int mode, int level, const std::string& countryCode, Engine::DateTime now);

    /// One after the last, as the game expects of the ids of a source of rewards; without a season, one that no
    /// season which may have paid its prize has had.
    int NextSeasonId(Engine::DateTime now) const;

    /// The running seasons that the request names.
    std::vector<Season*> Named(const BackendRequest& request);

    /// Best first. The player comes after the rivals who have the same score, having reached it last.
    std::vector<Standing> Standings(const Season& season, Engine::DateTime now) const;
    int RankOfPlayer(const Season& season, Engine::DateTime now) const;
    Engine::Json Ranking(const Season& season, Engine::DateTime now) const;

    /// The coins for ending a season at `rank`.
    int Prize(const Season& season, int rank) const;

    void TakePlayerData(const std::string& text);
    /// False when the file cannot be written now.
    [[nodiscard]] bool Save() const;

    StateFile _file;
    RankPrize _rankPrize;
    Rivals _rivals;
    Engine::RandomGenerator _random;
    std::map<int, Season> _seasons; ///< By mode.
    Engine::Json _playerData = Engine::Json::Object();
};

} // namespace StandIns
