/*
 * Keeps paid grants as a sorted map of runs that neither touch nor overlap within a source. Load
 * builds the map from the stored texts, Add puts one grant in, and neither reaches the player's
 * data before Save. Insert keeps the runs apart and JoinNearest then holds their number to the
 * bound.
 */
#include "backend/rewards/PaidRewards.h"

#include "data/player/OrvPlayerData.h"
#include "engine/core/Text.h"

#include <fmt/core.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvanta {

namespace {

constexpr std::string_view RunSeparator = "..";

/// "1:42" for one grant, as a reward's id reads; "1:40..99" for a run.
std::string Text(int sourceType, int first, int last) {
    return first == last ? fmt::format("{}:{}", sourceType, first) : fmt::format("{}:{}..{}", sourceType, first, last);
}

struct Run {
    int SourceType;
    int First;
    int Last;
};

std::optional<Run> ReadRun(std::string_view text) {
    // "1:40..99" gives source 1 and the ids 40 to 99; "1:42" has no separator, so its last id is
    // its first. A run that ends before it starts is refused.
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    const std::optional<int> sourceType = Engine::Text::ParseInt(text.substr(0, colon));
    const std::string_view ids = text.substr(colon + 1);
    const size_t separator = ids.find(RunSeparator);
    const std::optional<int> first = Engine::Text::ParseInt(ids.substr(0, separator));
    const std::optional<int> last = separator == std::string_view::npos
                                        ? first
                                        : Engine::Text::ParseInt(ids.substr(separator + RunSeparator.size()));
    if (!sourceType || !first || !last || *last < *first)
        return std::nullopt;
    return Run{*sourceType, *first, *last};
}

} // namespace

PaidRewards PaidRewards::Load() {
    PaidRewards paid;
    for (const std::string& text : OrvPlayerData::ClaimedRewards()) {
        // What cannot be read was never written here; the grants that it named cannot be told apart.
        if (const std::optional<Run> run = ReadRun(text))
            paid.Insert(run->SourceType, run->First, run->Last);
    }
    paid.JoinNearest();
    return paid;
}

bool PaidRewards::Contains(int sourceType, int sourceId) const {
    // The run before the first one that starts later is the only one that can hold the id. With
    // 40..99 and 120..130, id 105 finds 40..99 and fails, as 105 is past 99. That run may also
    // belong to a lower source type.
    auto after = _runs.upper_bound({sourceType, sourceId});
    if (after == _runs.begin())
        return false;
    const auto& [start, last] = *std::prev(after);
    return start.first == sourceType && sourceId <= last;
}

void PaidRewards::Add(int sourceType, int sourceId) {
    Insert(sourceType, sourceId, sourceId);
    JoinNearest();
}

void PaidRewards::Save() const {
    std::vector<std::string> texts;
    texts.reserve(_runs.size());
    for (const auto& [start, last] : _runs)
        texts.push_back(Text(start.first, start.second, last));
    ObservableList<std::string>& stored = OrvPlayerData::ClaimedRewards();
    if (stored.Items() == texts)
        return;
    stored.Clear();
    stored.AddRange(texts);
}

void PaidRewards::Insert(int sourceType, int first, int last) {
    // Runs that touch or overlap the new one become one with it; sums in 64 bits, as ids reach both ends of an int.
    const auto touches = [&](int runFirst, int runLast) {
        // The added one makes neighbours touch: 40..99 and 100 become 40..100.
        return std::int64_t{runFirst} <= std::int64_t{last} + 1 && std::int64_t{first} <= std::int64_t{runLast} + 1;
    };
    // Stored runs lie apart, so at most one that starts earlier can reach the new one.
    auto next = _runs.lower_bound({sourceType, first});
    if (next != _runs.begin()) {
        const auto before = std::prev(next);
        if (before->first.first == sourceType && touches(before->first.second, before->second))
            next = before;
    }
    // The range widens as runs are taken in: adding 5 between 1..4 and 6..9 leaves the single run
    // 1..9.
    while (next != _runs.end() && next->first.first == sourceType && touches(next->first.second, next->second)) {
        first = std::min(first, next->first.second);
        last = std::max(last, next->second);
        next = _runs.erase(next);
    }
    _runs.emplace(Start{sourceType, first}, last);
}

void PaidRewards::JoinNearest() {
    while (_runs.size() > OrvPlayerData::RememberedClaims) {
        auto nearest = _runs.end();
        std::int64_t smallest = std::numeric_limits<std::int64_t>::max();
        for (auto run = _runs.begin(), next = std::next(run); next != _runs.end(); run = next++) {
            // With 1..3, 10..12 and 14..20 the distances are 7 and 2, so the last two become
            // 10..20 and 13 counts as paid. Of equal distances the first wins.
            const std::int64_t gap = std::int64_t{next->first.second} - run->second;
            if (run->first.first == next->first.first && gap < smallest) {
                smallest = gap;
                nearest = run;
            }
        }
        if (nearest == _runs.end()) {
            _runs.erase(_runs.begin()); // every run is of a source of its own, which no payable grant comes from
            continue;
        }
        const auto next = std::next(nearest);
        nearest->second = next->second;
        _runs.erase(next);
    }
}

} // namespace Orvanta
