/*
 * Answers typed reads from a map in memory and carries changes on to the SQLite file. Setters and
 * `DeleteKey` end in `Change`, which updates the map, notes the change as unwritten and calls
 * `Flush`, unless a transaction is open and will do so at its end. `Flush` hands over all
 * unwritten changes together and forgets them only once the file has taken them. `Open` replaces
 * the values in memory with those of the file, so it belongs before the first write that is to
 * last.
 */
#include "engine/storage/Preferences.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceFile.h"
#include "engine/storage/RegularFile.h"

#include <fmt/core.h>

#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace Engine::Preferences {
namespace {

namespace fs = std::filesystem;

struct Store {
    fs::path Path;
    std::optional<PreferenceFile> File;
    PreferenceFile::Values Values;
    // What the file still lacks, by key: two changes of one key before a flush leave only the
    // later one to write.
    PreferenceFile::Changes Unwritten;
    bool InTransaction = false;
    std::optional<SaveRefusal> Refusal; ///< So that a full disk is reported once, not at every try.
};

bool IsThere(const fs::path& path) {
    // Looks at the name itself without following a link, so a link that leads nowhere still counts
    // as there.
    return fs::exists(fs::symlink_status(path));
}

template <class T>
std::optional<T> Find(const std::string& key) {
    const PreferenceFile::Values& values = Global<Store>().Values;
    const auto entry = values.find(key);
    // A value of another kind reads as absent; nothing is converted here.
    if (entry == values.end() || !std::holds_alternative<T>(entry->second))
        return std::nullopt;
    return std::get<T>(entry->second);
}

bool Flush(Store& store) {
    try {
        if (store.File && !store.Unwritten.empty())
            store.File->Write(store.Unwritten);
    } catch (const PreferenceFile::Error& error) {
        if (!store.Refusal) {
            // SQLite goes on with a file that is no longer there, so that what it writes is lost at the close.
            store.Refusal = IsThere(store.Path) ? SaveRefusal::Storage : SaveRefusal::FileGone;
            Log::Notice(store.Refusal == SaveRefusal::Storage
                            ? fmt::format("The game could not be saved ({}). It will keep trying.", error.what())
                            : fmt::format("The game could not be saved ({}): {} has been moved or removed. It will "
                                          "keep trying: if it was moved, putting it back lets saving resume; "
                                          "otherwise the whole saved game is lost at the close.",
                                          error.what(), store.Path.string()));
            // `Refusal` is set by now, so a handler can already ask for it.
            SavingFailed.Raise(*store.Refusal);
        }
        return false;
    }
    // Reached only without an error, so failed changes stay for the next flush. With no file open
    // the set is just emptied, as the values live in memory only.
    store.Unwritten.clear();
    store.Refusal.reset();
    return true;
}

void Change(const std::string& key, std::optional<PreferenceFile::Value> value) {
    Store& store = Global<Store>();
    if (value)
        store.Values[key] = *value;
    else
        store.Values.erase(key);
    // A deletion is kept as an entry without a value, since the file would otherwise hold on to
    // its old row. The move comes last because `value` is read above.
    store.Unwritten[key] = std::move(value);
    if (!store.InTransaction)
        Flush(store);
}

void Load(Store& store, const fs::path& path) {
    PreferenceFile file(path);
    store.Values = file.Read();
    store.Unwritten.clear();
    // Handed over last: if opening or reading throws, the store is left without a file and with
    // its earlier values.
    store.File = std::move(file);
}

/// The files beside the saved game that SQLite opens by their names.
constexpr std::array<const char*, 3> CompanionSuffixes = {"-journal", "-wal", "-shm"};

/// A name for the file as damaged that no earlier damaged one has.
fs::path DamagedName(const fs::path& file) {
    fs::path aside = file.string() + ".damaged";
    // For "save" this tries "save.damaged", then "save.damaged-2", "save.damaged-3" and so on
    // until a name is free.
    for (int number = 2; IsThere(aside); ++number)
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    return aside;
}

fs::path SetAside(const fs::path& file) {
    const fs::path aside = DamagedName(file);
    fs::rename(file, aside);
    // A leftover journal belongs to the old file, and would be played into the new one.
    for (const char* suffix : CompanionSuffixes) {
        // The suffix stays at the end, "save-wal" becoming "save.damaged-wal", so that SQLite
        // still matches the log with the file kept aside.
        if (IsThere(file.string() + suffix))
            fs::rename(file.string() + suffix, aside.string() + suffix);
    }
    return aside;
}

/// Moves out of SQLite's way what stands at a companion's name and cannot be one that it wrote: it would wait on a fifo
/// there for good, write through another name of a file, and fail to open a link or a folder, so that no save is made.
void SetAsideOddCompanions(const fs::path& file) {
    for (const char* suffix : CompanionSuffixes) {
        const fs::path companion = file.string() + suffix;
        const std::string oddity = RegularFile::Oddity(companion);
        if (oddity.empty())
            continue;
        std::error_code failed;
        // Here the suffix ends up inside, as in "save-wal.damaged", a name that SQLite does not
        // look for.
        const fs::path aside = DamagedName(companion);
        fs::rename(companion, aside, failed);
        if (failed)
            throw std::runtime_error(fmt::format("Cannot open the saved game {}: {} is {}, and cannot be moved ({})",
                                                 file.string(), companion.filename().string(), oddity,
                                                 failed.message()));
        Log::Remark(fmt::format("{} was {}, which the saved game never makes. It was kept as {}.", companion.string(),
                                oddity, aside.filename().string()));
    }
}

} // namespace

void Open(const fs::path& file) {
    Store& store = Global<Store>();
    store.File.reset();
    std::error_code unknown;
    // Absolute, so that the check in `Flush` still looks in the same place if the working
    // directory changes.
    store.Path = fs::absolute(file, unknown);
    // Has to come before `Load`, as SQLite may open the companions along with the file.
    SetAsideOddCompanions(file);
    try {
        Load(store, file);
    } catch (const PreferenceFile::Error& error) {
        if (!error.IsDamage)
            throw std::runtime_error(fmt::format("Cannot open the saved game {}: {}", file.string(), error.what()));
        // The failed `PreferenceFile` is gone by now and its connection closed, so the renames do
        // not pull files from under SQLite.
        const fs::path aside = SetAside(file);
        Log::Notice(fmt::format("The saved game {} is damaged ({}). It was kept as {}, and a new game begins.",
                                file.string(), error.what(), aside.filename().string()));
        // Tried only once more: an error from the new file leaves `Open`.
        Load(store, file);
    }
}

std::optional<SaveRefusal> Refusal() {
    return Global<Store>().Refusal;
}

bool HasKey(const std::string& key) {
    return Global<Store>().Values.contains(key);
}

void DeleteKey(const std::string& key) {
    Change(key, std::nullopt);
}

std::optional<int> GetInt(const std::string& key) {
    const std::optional<std::int64_t> value = GetLong(key);
    // 3000000000 fits the stored 64 bits but not a 32-bit int, and reads as none instead of
    // wrapping round.
    if (!value || !std::in_range<int>(*value))
        return std::nullopt;
    return static_cast<int>(*value);
}

std::optional<std::int64_t> GetLong(const std::string& key) {
    return Find<std::int64_t>(key);
}

std::optional<float> GetFloat(const std::string& key) {
    if (const std::optional<std::int64_t> integer = GetLong(key))
        return static_cast<float>(*integer);
    const std::optional<double> real = Find<double>(key);
    // Checked before the cast, which is undefined for a double beyond float's range: 1e39 reads as
    // none. Infinity and NaN fail the comparison too.
    if (real && std::abs(*real) <= std::numeric_limits<float>::max())
        return static_cast<float>(*real);
    return std::nullopt;
}

std::optional<bool> GetBool(const std::string& key) {
    const std::optional<std::int64_t> value = GetLong(key);
    // An empty optional differs from both numbers, so an absent key ends here, as does a stored 2.
    if (value != 0 && value != 1)
        return std::nullopt;
    return value == 1;
}

std::optional<std::string> GetString(const std::string& key) {
    return Find<std::string>(key);
}

void SetInt(const std::string& key, int value) {
    SetLong(key, value);
}

void SetLong(const std::string& key, std::int64_t value) {
    Change(key, value);
}

void SetFloat(const std::string& key, float value) {
    // Every float has an exact double, so the value reads back unchanged.
    Change(key, static_cast<double>(value));
}

void SetBool(const std::string& key, bool value) {
    SetLong(key, value ? 1 : 0);
}

void SetString(const std::string& key, const std::string& value) {
    Change(key, value);
}

bool Transaction(const std::function<void()>& writes) {
    Store& store = Global<Store>();
    // Remembers whether an outer transaction is running. An inner one leaves the flag set and
    // returns false, since its changes wait for the outermost to flush them.
    const bool isNested = std::exchange(store.InTransaction, true);
    try {
        writes();
    } catch (...) {
        // If the flag stayed set, later changes would no longer be flushed on their own.
        store.InTransaction = isNested;
        throw;
    }
    store.InTransaction = isNested;
    return !isNested && Flush(store);
}

} // namespace Engine::Preferences
