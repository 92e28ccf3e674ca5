#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Orvanta {

/// The score increases that the server has not settled, kept in the saved game until it has: points earned just
/// before the game was closed or killed are posted at its next start. Each has an id of its own, sent with every post
/// of it, by which a server counts it once however often it comes.
class UnsentIncreases {
public:
    static constexpr const char* PreferenceKey = "unsentScoreIncreases";
    /// How many increases have been made on this saved game: a part of each one's id.
    static constexpr const char* CountKey = "scoreIncreaseCount";
    /// Two for each match, while the server fails for fifty.
    static constexpr size_t MostKept = 100;

    struct Increase {
        std::uint64_t Number = 0; ///< This run's name for it.
        std::string Id;           ///< Its name for the server, the same in every post and every run.
        std::int64_t PlayerId = 0;
        int Delta = 0;
        std::vector<int> Ids;
        /// A sender has it: its first post waits its turn or its reply, or a resend of it is out. The resend takes
        /// only those that no sender has; those of an earlier run have none.
        bool IsPosting = false;
    };

    /// Takes those that earlier runs left; what cannot be read is dropped with a line.
    void Load();

    /// Keeps a new one, which its sender has, and gives its number. When the most are kept, the oldest goes, with a
    /// line.
    std::uint64_t Keep(std::int64_t playerId, int delta, std::vector<int> ids);

    /// A copy; none when it has gone.
    std::optional<Increase> Find(std::uint64_t number) const;

    /// The oldest that no sender has; none when there is none.
    std::optional<Increase> NextNotPosting() const;

    /// These changes to one that has gone change nothing.
    void SetIds(std::uint64_t number, std::vector<int> ids);
    void SetPosting(std::uint64_t number, bool isPosting);
    void Drop(std::uint64_t number);

    size_t Count() const { return _kept.size(); }

private:
    Increase* Kept(std::uint64_t number);

    /// Writes them to the saved game, after a change to one of them.
    void Save() const;

    std::string NewId();

    std::vector<Increase> _kept; ///< Oldest first.
    std::uint64_t _lastNumber = 0;
};

} // namespace Orvanta
