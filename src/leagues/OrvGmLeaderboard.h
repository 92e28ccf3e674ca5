#pragma once

#include "backend/OrvGmGameSettings.h"
#include "engine/core/DateTime.h"
#include "engine/net/Http.h"
#include "leagues/LeaderboardDTO.h"
#include "leagues/UnsentIncreases.h"

#include <functional>
#include <map>

namespace Orvanta {

/// The backend client's module for the leaderboards: takes the boards from the handshake, and sends the three requests
/// of `OrvLeaderboardController`. An increase that fails on its way is sent again until it gets through, at a later
/// start if need be, as long as its boards run.
class OrvGmLeaderboard : public Engine::Object {
public:
    /// Rankings are long by nature: all three of a player's boards may come whole in one reply, of 10,000 rows each,
    /// with names in other scripts escaped.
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

    /// Keeps an increase in the saved game from the moment it is made until the server has settled it, and gives its
    /// number for `IncreaseScore`.
    std::uint64_t KeepIncrease(int deltaScore, const std::vector<int>& ids);

    /// Forgets a kept increase that has no board to go to.
    void DropIncrease(std::uint64_t kept) { _unsent.Drop(kept); }

    /// Posts a kept increase to these boards of its own. Without a connection the points are neither sent nor kept.
    Engine::Routine IncreaseScore(Callback<IncreaseScoreRankingDTO> onRankChange, std::uint64_t kept,
                                  const std::vector<int>& ids);

private:
    void Initialize(const Engine::Json& parameters);
    /// Posts it as it is given, with the ids of its boards as they stand now.
    Engine::HttpCall PostIncrease(const UnsentIncreases::Increase& increase);
    Engine::Routine EmptyNonSentRequests();
    void ResendOldestIncrease();

    /// Remembers when each of these boards ends, from the replies that bring them.
    void NoteEnds(const std::vector<LeaderboardDTO>& boards);
    /// Its end, on the server's clock, is still to come.
    bool IsRunning(int id) const;

    UnsentIncreases _unsent;
    std::map<int, Engine::DateTime> _boardEnds; ///< Of every board that a reply has brought, by id.
    bool _isResending = false;
};

} // namespace Orvanta
