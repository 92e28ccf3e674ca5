/*
 * Keeps a list of score increases in memory and mirrors all of it as one JSON array in the
 * preferences, so that it outlives the run. Load fills the list from that text; Keep, SetIds and
 * Drop change it and write the whole array again through Save. Inside a run an entry is found by
 * its number, which is counted afresh from each start, while its string id is stored and stays the
 * same. IsPosting is never written, so what Load brings back is free for NextNotPosting.
 */
#include "leagues/UnsentIncreases.h"

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <limits>

namespace Orvanta {

using namespace Engine;

namespace {

/// Far beyond what the most kept take.
constexpr size_t MostStoredBytes = 64 * 1024;
// A value in a JSON array costs at least two bytes, itself and a comma or bracket, so 65536 bytes
// hold at most 32768 of them.
constexpr size_t MostStoredValues = MostStoredBytes / 2;
/// One board of each mode.
constexpr int MostIds = 3;
// Room for the longest id that NewId can format: a 64-bit time of up to 20 characters with its
// sign, a hyphen, and a count of up to 19 digits.
constexpr size_t MostIdCharacters = 40;

// The cast matters: std::isalnum is undefined for a negative char, which a damaged text could
// hold.
bool IsId(const std::string& text) {
    return !text.empty() && text.size() <= MostIdCharacters &&
           std::ranges::all_of(text, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-'; });
}

// Gives none for a record that cannot be posted. A missing id is no reason to refuse it: it stays
// empty here, and Load gives it a new one.
std::optional<UnsentIncreases::Increase> Read(const Json& record) {
    const std::optional<std::int64_t> playerId = record["playerId"].AsLong();
    const std::optional<int> delta = record["deltaScore"].AsInt();
    const Json ids = record["leaderboards"];
    if (!playerId || !delta || *delta == 0 || !ids.IsArray() || ids.Size() == 0 || ids.Size() > MostIds)
        return std::nullopt;
    UnsentIncreases::Increase increase{
        .Id = record["id"].AsString().value_or(""), .PlayerId = *playerId, .Delta = *delta};
    // One board that is not an int refuses the whole record, so an increase is never kept for only
    // some of its boards.
    for (const Json& id : ids.Items()) {
        const std::optional<int> board = id.AsInt();
        if (!board)
            return std::nullopt;
        increase.Ids.push_back(*board);
    }
    return increase;
}

} // namespace

void UnsentIncreases::Load() {
    const std::optional<std::string> stored = Preferences::GetString(PreferenceKey);
    if (!stored)
        return;
    // The size is checked before parsing; text that is too long takes the same path as text that
    // is no JSON array, and its key is deleted.
    const std::optional<Json> records =
        stored->size() <= MostStoredBytes ? Json::Parse(*stored, MostStoredValues) : std::nullopt;
    if (!records || !records->IsArray()) {
        Log::Notice("The league points that were not sent yet cannot be read from the saved game, and are dropped.");
        Preferences::DeleteKey(PreferenceKey);
        return;
    }
    // Ids given to old records, with the count behind them, are stored at once, with one sync.
    Preferences::Transaction([&] {
        size_t unreadable = 0;
        bool changed = false;
        for (const Json& record : records->Items()) {
            std::optional<Increase> increase = Read(record);
            if (!increase) {
                ++unreadable;
                continue;
            }
            // Counted up before use, so the first entry gets 1 and a default-made Increase, with
            // 0, matches none.
            increase->Number = ++_lastNumber;
            // One that an older build kept, without an id: a server that counted it already cannot tell, as before.
            if (!IsId(increase->Id)) {
                increase->Id = NewId();
                changed = true;
            }
            _kept.push_back(std::move(*increase));
        }
        // The oldest stand in front and go first: of 103 readable records, 3 are erased and the
        // newest 100 stay.
        const size_t excess = _kept.size() > MostKept ? _kept.size() - MostKept : 0;
        _kept.erase(_kept.begin(), _kept.begin() + static_cast<std::ptrdiff_t>(excess));
        if (unreadable > 0 || excess > 0) {
            Log::Notice(
                fmt::format("{} increases of league points that were not sent yet are dropped from the saved game: "
                            "they cannot be read, or are more than {}.",
                            unreadable + excess, MostKept));
        }
        // When each record was read as it stood, the stored text already matches the list and
        // needs no write.
        if (changed || unreadable > 0 || excess > 0)
            Save();
    });
}

// At the limit the front entry goes, so 100 become 99 and then 100 again. A sender may still hold
// the number of the one that went; its later calls find nothing and do nothing.
std::uint64_t UnsentIncreases::Keep(std::int64_t playerId, int delta, std::vector<int> ids) {
    if (_kept.size() >= MostKept) {
        Log::Notice(fmt::format("{} league points were never settled by the server, and are dropped to make room.",
                                _kept.front().Delta));
        _kept.erase(_kept.begin());
    }
    // The count behind its id and the list that holds it reach the disk together, with one sync.
    Preferences::Transaction([&] {
        _kept.push_back({.Number = ++_lastNumber,
                         .Id = NewId(),
                         .PlayerId = playerId,
                         .Delta = delta,
                         .Ids = std::move(ids),
                         .IsPosting = true});
        Save();
    });
    return _lastNumber;
}

// A copy, because a pointer into the vector would not survive the next Keep or Drop.
std::optional<UnsentIncreases::Increase> UnsentIncreases::Find(std::uint64_t number) const {
    const auto kept = std::ranges::find(_kept, number, &Increase::Number);
    return kept != _kept.end() ? std::optional(*kept) : std::nullopt;
}

// Does not mark what it finds: until SetPosting or Drop is called for it, the next call gives the
// same entry.
std::optional<UnsentIncreases::Increase> UnsentIncreases::NextNotPosting() const {
    const auto next = std::ranges::find(_kept, false, &Increase::IsPosting);
    return next != _kept.end() ? std::optional(*next) : std::nullopt;
}

// Equal ids return early, which spares a write of the whole list.
void UnsentIncreases::SetIds(std::uint64_t number, std::vector<int> ids) {
    Increase* increase = Kept(number);
    if (!increase || increase->Ids == ids)
        return;
    increase->Ids = std::move(ids);
    Save();
}

// No Save here, as the flag is not part of the stored record.
void UnsentIncreases::SetPosting(std::uint64_t number, bool isPosting) {
    if (Increase* increase = Kept(number))
        increase->IsPosting = isPosting;
}

void UnsentIncreases::Drop(std::uint64_t number) {
    const auto kept = std::ranges::find(_kept, number, &Increase::Number);
    if (kept == _kept.end())
        return;
    _kept.erase(kept);
    Save();
}

// The pointer holds only until an entry is added to or erased from the list.
UnsentIncreases::Increase* UnsentIncreases::Kept(std::uint64_t number) {
    const auto kept = std::ranges::find(_kept, number, &Increase::Number);
    return kept != _kept.end() ? &*kept : nullptr;
}

// An empty list is stored as no key at all, which Load takes as nothing to do.
void UnsentIncreases::Save() const {
    if (_kept.empty()) {
        if (Preferences::HasKey(PreferenceKey))
            Preferences::DeleteKey(PreferenceKey);
        return;
    }
    Json records = Json::Array();
    for (const Increase& increase : _kept) {
        Json ids = Json::Array();
        for (const int id : increase.Ids)
            ids.Add(id);
        records.Add(Json::Object({{"id", increase.Id},
                                  {"playerId", increase.PlayerId},
                                  {"deltaScore", increase.Delta},
                                  {"leaderboards", ids}}));
    }
    Preferences::SetString(PreferenceKey, records.ToText());
}

// The count alone would come again after the saved game was lost, and the time alone when a run is repeated from the
// same calendar: together they do neither.
std::string UnsentIncreases::NewId() {
    const std::int64_t stored = Preferences::GetLong(CountKey).value_or(0);
    // A missing, negative or largest possible count starts again at 1, so the addition cannot
    // overflow; a stored 41 gives 42.
    const std::int64_t count = stored > 0 && stored < std::numeric_limits<std::int64_t>::max() ? stored + 1 : 1;
    // Stored before the id is handed out. Both callers run inside a transaction that also saves
    // the list, so the count and the id made from it belong to one write.
    Preferences::SetLong(CountKey, count);
    const std::int64_t milliseconds =
        (DateTime::UtcNow() - DateTime::UnixEpoch()).Ticks / TimeSpan::TicksPerMillisecond;
    return fmt::format("{}-{}", milliseconds, count);
}

} // namespace Orvanta
