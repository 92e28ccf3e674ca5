/*
 * Works on a profile folder from outside the game: its SQLite preferences, its journal of JSON
 * lines and its plain files. Write and Read each open the database anew and close it on return, so
 * no connection is held between calls. Values go in through Bind and come out through Column,
 * which translate between JSON kinds and SQLite's storage classes. The journal is read afresh on
 * each call, and CountCalls counts within what Journal let through.
 */
#include "support/TestProfile.h"
#include "support/Held.h"

#include <sqlite3.h>

#include <fstream>
#include <sstream>

using Engine::Json;

namespace {

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// The statement must be finalized before its database closes, so callers declare it after the
// database and it is destroyed first.
Statement Prepare(const Database& database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(database.get()));
    return {statement, sqlite3_finalize};
}

Database Open(const std::filesystem::path& folder) {
    sqlite3* handle = nullptr;
    sqlite3_open((folder / "preferences.sqlite").c_str(), &handle);
    Database database(handle, sqlite3_close);
    // Commits no longer wait for the disk, which only a power cut or system crash could show.
    sqlite3_exec(handle, "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
    // `value` has no declared type, so SQLite keeps 4, 500.0 and "x" as integer, real and text
    // instead of converting them.
    sqlite3_step(Prepare(database, "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)").get());
    return database;
}

// Booleans become 0 or 1, so a written `false` reads back as the integer 0. SQLITE_TRANSIENT makes
// SQLite copy the text, as the string here is a temporary.
void Bind(sqlite3_stmt* statement, int index, const Json& value) {
    // An integer too large for 64 bits is kept as a real, as the game's own store would.
    if (const std::optional<bool> flag = value.AsBool())
        sqlite3_bind_int(statement, index, *flag ? 1 : 0);
    else if (const std::optional<std::int64_t> integer = value.IsInteger() ? value.AsLong() : std::nullopt)
        sqlite3_bind_int64(statement, index, *integer);
    else if (const std::optional<double> number = value.AsDouble())
        sqlite3_bind_double(statement, index, *number);
    else
        sqlite3_bind_text(statement, index, value.AsString().value_or(value.ToText()).c_str(), -1, SQLITE_TRANSIENT);
}

// Columns count from 0, while Bind's parameters count from 1. NULL and blobs come back as a
// default Json.
Json Column(sqlite3_stmt* statement, int index) {
    switch (sqlite3_column_type(statement, index)) {
    case SQLITE_INTEGER: return static_cast<std::int64_t>(sqlite3_column_int64(statement, index));
    case SQLITE_FLOAT: return sqlite3_column_double(statement, index);
    case SQLITE_TEXT: return reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
    default: return {};
    }
}

} // namespace

void TestProfile::Write(const Rows& rows) const {
    const Database database = Open(Folder());
    for (const auto& [key, value] : rows) {
        // A key already stored takes the new value and other rows stay. Each row commits by
        // itself, so a throw midway leaves the earlier ones written.
        const Statement insert = Prepare(database, "INSERT OR REPLACE INTO preferences VALUES(?, ?)");
        Bind(insert.get(), 1, key);
        Bind(insert.get(), 2, value);
        if (sqlite3_step(insert.get()) != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(database.get()));
    }
}

TestProfile::Rows TestProfile::Read() const {
    const Database database = Open(Folder());
    const Statement select = Prepare(database, "SELECT key, value FROM preferences");
    Rows rows;
    while (sqlite3_step(select.get()) == SQLITE_ROW)
        rows[Held(Column(select.get(), 0).AsString())] = Column(select.get(), 1);
    return rows;
}

int TestProfile::CountCalls(const std::string& service, const std::string& call, const std::string& name) const {
    int count = 0;
    for (const Json& line : Journal(service, name))
        count += line["call"] == Json(call) ? 1 : 0;
    return count;
}

std::vector<Json> TestProfile::Journal(const std::string& service, const std::string& name) const {
    std::vector<Json> entries;
    std::istringstream lines(ReadFile("journal.jsonl"));
    for (std::string line; std::getline(lines, line);) {
        const Json entry = Held(Json::Parse(line));
        if ((service.empty() || entry["service"] == Json(service)) && (name.empty() || entry["name"] == Json(name)))
            entries.push_back(entry);
    }
    return entries;
}

std::string TestProfile::WriteFile(const std::string& name, const std::string& content) const {
    // The temporary stream closes at the end of this statement, so the content is written out
    // before the path is returned. An existing file is replaced.
    std::ofstream(Folder() / name, std::ios::binary) << content;
    return Folder() / name;
}

std::string TestProfile::ReadFile(const std::string& name) const {
    std::ostringstream content;
    // A missing file adds nothing here and gives "", so a journal not yet begun has no entries.
    content << std::ifstream(Folder() / name, std::ios::binary).rdbuf();
    return content.str();
}
