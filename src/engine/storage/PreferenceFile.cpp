#include "engine/storage/PreferenceFile.h"

#include "engine/storage/RegularFile.h"

#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include <string_view>

namespace Engine {
namespace {

/// How long a frame may stall for another program that is looking at the file.
constexpr int BusyMilliseconds = 50;

/// The longest name that SQLite gives a file of its own beside the saved game.
constexpr std::string_view JournalSuffix = "-journal";

constexpr const char* WriteSql = "INSERT OR REPLACE INTO preferences(key, value) VALUES(?1, ?2)";

void Check(sqlite3* database, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE)
        return;
    // Our statements are fixed, so a plain error means that the table is not ours.
    const bool isDamage = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    throw PreferenceFile::Error(sqlite3_errmsg(database), isDamage);
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : _database(database) {
        Check(_database, sqlite3_prepare_v2(_database, sql, -1, &_statement, nullptr));
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(_statement); }

    Statement& Bind(int index, const PreferenceFile::Value& value) {
        if (const auto* integer = std::get_if<std::int64_t>(&value))
            Check(_database, sqlite3_bind_int64(_statement, index, *integer));
        else if (const auto* real = std::get_if<double>(&value))
            Check(_database, sqlite3_bind_double(_statement, index, *real));
        else if (const auto* text = std::get_if<std::string>(&value))
            Check(_database,
                  sqlite3_bind_text64(_statement, index, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8));
        return *this;
    }

    /// True while there is a row to read.
    bool Step() {
        const int result = sqlite3_step(_statement);
        Check(_database, result);
        return result == SQLITE_ROW;
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(_statement, column))) : "";
    }

    PreferenceFile::Value Column(int column) const {
        switch (sqlite3_column_type(_statement, column)) {
        case SQLITE_INTEGER: return static_cast<std::int64_t>(sqlite3_column_int64(_statement, column));
        case SQLITE_FLOAT: return sqlite3_column_double(_statement, column);
        case SQLITE_TEXT: return Text(column);
        default: return {};
        }
    }

private:
    sqlite3* _database;
    sqlite3_stmt* _statement = nullptr;
};

} // namespace

PreferenceFile::PreferenceFile(const std::filesystem::path& path) : _database(nullptr, sqlite3_close) {
    // SQLite would follow a link to the file and write through another name of it, so it gets only a file of its own.
    if (const std::string oddity = RegularFile::Oddity(path); !oddity.empty())
        throw Error("it is " + oddity +
                        ", and the game saves only into a file of its own: move it away, or put a copy in its place",
                    false);
    // SQLite's no-follow flag refuses a link anywhere in the path, but only the file is ours: the folders on the way
    // to it, the profile's own included, may be links, as a home on another disk has them.
    std::error_code error;
    const std::filesystem::path folder =
        std::filesystem::canonical(std::filesystem::absolute(path).parent_path(), error);
    if (error)
        throw Error(error.message(), false);
    const std::string name = (folder / path.filename()).string();
    // SQLite refuses a name longer than its limit, its journal's included, as one that it cannot open.
    if (const sqlite3_vfs* files = sqlite3_vfs_find(nullptr); files && files->mxPathname > 0) {
        const size_t longest = static_cast<size_t>(files->mxPathname) - JournalSuffix.size();
        if (name.size() > longest)
            throw Error(fmt::format("its path is too long for SQLite, {} bytes where it takes {} at most", name.size(),
                                    longest),
                        false);
    }
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &database,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
    _database.reset(database);
    Check(database, result);
    sqlite3_busy_timeout(database, BusyMilliseconds);

    if (Statement check(database, "PRAGMA quick_check(1)"); !check.Step() || check.Text(0) != "ok")
        throw Error("it fails its integrity check", true);
    Statement(database, "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)").Step();
    // A save pass then waits for the disk once, for the log, where the rollback journal waits four times, and it is on
    // the disk all the same when it returns. Where the log cannot be kept, such as while another program reads the
    // file, the journal serves.
    sqlite3_exec(database, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    Statement(database, "PRAGMA synchronous=FULL").Step();
    struct stat status {};
    if (stat(name.c_str(), &status) != 0)
        throw Error(std::strerror(errno), false);
    _name = name;
    _identity = {status.st_dev, status.st_ino};
}

PreferenceFile::Values PreferenceFile::Read() const {
    Values values;
    Statement rows(_database.get(), "SELECT key, value FROM preferences");
    while (rows.Step())
        values.emplace(rows.Text(0), rows.Column(1));
    return values;
}

void PreferenceFile::Write(const Changes& changes) {
    // Through its log SQLite goes on writing into a file that has been moved or removed, or whose folder has, all of
    // which is lost at the close: such a save fails instead, until the file is back where it was.
    struct stat status {};
    if (stat(_name.c_str(), &status) != 0 || std::pair(status.st_dev, status.st_ino) != _identity)
        throw Error("it is no longer where the game opened it", false);
    sqlite3* database = _database.get();
    try {
        Statement(database, "BEGIN IMMEDIATE").Step();
        for (const auto& [key, value] : changes) {
            if (value)
                Statement(database, WriteSql).Bind(1, key).Bind(2, *value).Step();
            else
                Statement(database, "DELETE FROM preferences WHERE key = ?1").Bind(1, key).Step();
        }
        Statement(database, "COMMIT").Step();
    } catch (const Error&) {
        sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

} // namespace Engine
