#pragma once

#include "support/TemporaryFolder.h"

#include "engine/core/Json.h"

#include <map>
#include <string>
#include <vector>

/// A profile folder of a test's own, read and written from outside as docs/playtest.md describes it.
class TestProfile {
public:
    using Rows = std::map<std::string, Engine::Json>;

    const std::filesystem::path& Folder() const { return _folder.Path(); }

    /// Sets a player up before the start: `Write({{"Level", 4}, {"CurrencyAmount", 500.0}, {"Sound", false}})`.
    void Write(const Rows& rows) const;

    /// The stored preferences: INTEGER as a whole number, REAL as a number with a fraction, TEXT as a string.
    Rows Read() const;

    /// One stored preference; null when there is none.
    Engine::Json Read(const std::string& key) const { return Read()[key]; }

    /// The journal's lines so far; an empty filter lets everything through.
    std::vector<Engine::Json> Journal(const std::string& service = "", const std::string& name = "") const;

    /// How many of those lines are of that call.
    int CountCalls(const std::string& service, const std::string& call, const std::string& name = "") const;

    /// Writes a file into the folder and gives its path.
    std::string WriteFile(const std::string& name, const std::string& content) const;
    std::string ReadFile(const std::string& name) const;

private:
    TemporaryFolder _folder;
};
