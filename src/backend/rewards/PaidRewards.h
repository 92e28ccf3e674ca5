#pragma once

#include <cstddef>
#include <map>
#include <utility>

namespace Orvanta {

/// The server-granted rewards paid so far, those merged into another included, as runs of the source ids of each
/// source, so that a grant sent again is known however long ago it was paid. No paid grant is forgotten, but past the
/// runs that the player's data keeps (`OrvPlayerData::RememberedClaims`, of at most 26 characters each) the two nearest
/// runs of a source are joined, so that a grant numbered between them counts as paid though it never was: a source that
/// numbers its grants one after another never meets that.
class PaidRewards {
public:
    /// What the player's data holds: its runs, and the single ids that older builds stored.
    static PaidRewards Load();

    bool Contains(int sourceType, int sourceId) const;
    void Add(int sourceType, int sourceId);

    /// Into the player's data, in place of what it held.
    void Save() const;

    std::size_t RunCount() const { return _runs.size(); }

private:
    using Start = std::pair<int, int>; ///< The source type, and the first source id of a run.

    void Insert(int sourceType, int first, int last);
    void JoinNearest();

    std::map<Start, int> _runs; ///< The last source id of each run.
};

} // namespace Orvanta
