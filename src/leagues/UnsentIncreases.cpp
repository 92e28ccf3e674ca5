#include "leagues/UnsentIncreases.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"

#include <fmt/core.h>

#include <algorithm>

namespace Orvanta {

using namespace Engine;

namespace {

/// Far beyond what the most kept take, which is under 10 KB.
constexpr size_t MostStoredBytes = 64 * 1024;
constexpr size_t MostStoredValues = MostStoredBytes / 2;
/// One board of each mode.
constexpr int MostIds = 3;

std::optional<UnsentIncreases::Increase> Read(const Json& record) {
    const std::optional<std::int64_t> playerId = record["playerId"].AsLong();
    const std::optional<int> delta = record["deltaScore"].AsInt();
    const Json ids = record["leaderboards"];
    if (!playerId || !delta || *delta == 0 || !ids.IsArray() || ids.Size() == 0 || ids.Size() > MostIds)
        return std::nullopt;
    UnsentIncreases::Increase increase{.PlayerId = *playerId, .Delta = *delta};
    for (const Json& id : ids.Items()) {
        if (!id.AsInt())
            return std::nullopt;
        increase.Ids.push_back(*id.AsInt());
    }
    return increase;
}

} // namespace

void UnsentIncreases::Load() {
    const std::optional<std::string> stored = Preferences::GetString(PreferenceKey);
    if (!stored)
        return;
    const std::optional<Json> records =
        stored->size() <= MostStoredBytes ? Json::Parse(*stored, MostStoredValues) : std::nullopt;
    if (!records || !records->IsArray()) {
        Log::Notice("The league points that were not sent yet cannot be read from the saved game, and are dropped.");
        Preferences::DeleteKey(PreferenceKey);
        return;
    }
    int unreadable = 0;
    for (const Json& record : records->Items()) {
        if (std::optional<Increase> increase = Read(record)) {
            increase->Number = ++_lastNumber;
            _kept.push_back(std::move(*increase));
        } else {
            ++unreadable;
        }
    }
    const size_t excess = _kept.size() > MostKept ? _kept.size() - MostKept : 0;
    _kept.erase(_kept.begin(), _kept.begin() + static_cast<std::ptrdiff_t>(excess));
    if (unreadable > 0 || excess > 0) {
        Log::Notice(fmt::format("{} increases of league points that were not sent yet are dropped from the saved game: "
                                "they cannot be read, or are more than {}.",
                                static_cast<size_t>(unreadable) + excess, MostKept));
        Save();
    }
}

std::uint64_t UnsentIncreases::Keep(std::int64_t playerId, int delta, std::vector<int> ids) {
    if (_kept.size() >= MostKept) {
        const Increase& oldest = _kept.front();
        Log::Notice(fmt::format("{} league points were never settled by the server, and are dropped to make room.",
                                oldest.Delta));
        _kept.pop_front();
    }
    _kept.push_back(
        {.Number = ++_lastNumber, .PlayerId = playerId, .Delta = delta, .Ids = std::move(ids), .IsHeld = true});
    Save();
    return _lastNumber;
}

UnsentIncreases::Increase* UnsentIncreases::Find(std::uint64_t number) {
    const auto kept = std::ranges::find(_kept, number, &Increase::Number);
    return kept != _kept.end() ? &*kept : nullptr;
}

UnsentIncreases::Increase* UnsentIncreases::NextUnheld() {
    const auto unheld = std::ranges::find(_kept, false, &Increase::IsHeld);
    return unheld != _kept.end() ? &*unheld : nullptr;
}

void UnsentIncreases::Drop(std::uint64_t number) {
    const auto kept = std::ranges::find(_kept, number, &Increase::Number);
    if (kept == _kept.end())
        return;
    _kept.erase(kept);
    Save();
}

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
        records.Add(
            Json::Object({{"playerId", increase.PlayerId}, {"deltaScore", increase.Delta}, {"leaderboards", ids}}));
    }
    Preferences::SetString(PreferenceKey, records.ToText());
}

} // namespace Orvanta
