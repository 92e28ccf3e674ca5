#pragma once

#include "backend/OrvGmGameSettings.h"
#include "engine/net/Http.h"
#include "leagues/LeaderboardDTO.h"

#include <deque>
#include <functional>

namespace Orvanta {

/// The backend client's module for the leaderboards: takes the boards from the handshake, and sends the three requests
/// of `OrvLeaderboardController`. An increase that fails on its way is sent again until it gets through.
class OrvGmLeaderboard : public Engine::Object {
public:
    /// Rankings are long by nature: a board of 10,000 rows is about 2.5 MB, and all three of a player's may come whole.
    /// Names of other scripts, escaped, make one of 10,000 rows up to about 3.7 MB.
    static constexpr size_t MaxRankingReplyBytes = size_t{16} << 20;

    /// None stands for "no answer". A callback that fails on an answer is called again with none.
    template <class Record>
    using Answer = std::optional<std::vector<Record>>;
    template <class Record>
    using Callback = std::function<void(const Answer<Record>&)>;

    OrvGmLeaderboard();

    // Each of these sends its request at once, and gives a routine that waits for the reply and calls back. Stopping
    // that routine only drops the callback: rewards in a reply are still stored, and a failed increase is still resent.

    Engine::Routine RefreshLeaderboardData(Callback<LeaderboardDTO> onRefresh, const std::vector<int>& ids);
    Engine::Routine GetRankingList(Callback<RankingDTO> onDataLoad, const std::vector<int>& ids);

    /// Without a connection the points are neither sent nor kept.
    Engine::Routine IncreaseScore(Callback<IncreaseScoreRankingDTO> onRankChange, int deltaScore,
                                  const std::vector<int>& ids);

private:
    void Initialize(const Engine::Json& parameters);
    Engine::Routine EmptyNonSentRequests();
    void ResendOldestIncrease();

    std::deque<Engine::HttpRequest> _nonSentRequests;
    bool _isResending = false;
};

} // namespace Orvanta
