#pragma once

#include <cstdint>
#include <deque>
#include <vector>

namespace Orvanta {

/// The score increases that the server has not settled, kept in the saved game until it has: points earned just
/// before the game was closed or killed are posted at its next start.
class UnsentIncreases {
public:
    static constexpr const char* PreferenceKey = "unsentScoreIncreases";
    /// Two for each match, while the server fails for fifty.
    static constexpr size_t MostKept = 100;

    struct Increase {
        std::uint64_t Number = 0; ///< This run's name for it.
        std::int64_t PlayerId = 0;
        int Delta = 0;
        std::vector<int> Ids;
        /// Its first post has not settled yet: it is not for the resend to take. Those of an earlier run are not held.
        bool IsHeld = false;
    };

    /// Takes those that earlier runs left; what cannot be read is dropped with a line.
    void Load();

    /// Keeps a new one, held, and gives its number. When the most are kept, the oldest goes, with a line.
    std::uint64_t Keep(std::int64_t playerId, int delta, std::vector<int> ids);

    /// Null when it has gone.
    Increase* Find(std::uint64_t number);

    /// The oldest that is not held; null when there is none.
    Increase* NextUnheld();

    void Drop(std::uint64_t number);

    /// Writes them to the saved game, after a change to one of them.
    void Save() const;

private:
    std::deque<Increase> _kept;
    std::uint64_t _lastNumber = 0;
};

} // namespace Orvanta
