#pragma once

#include "engine/core/Json.h"

#include <filesystem>

namespace StandIns {

/// What a stand-in remembers between runs: one JSON object in a file of its own.
class StateFile {
public:
    explicit StateFile(std::filesystem::path path) : _path(std::move(path)) {}

    /// An empty object when the file is missing or unreadable.
    Engine::Json Load() const;

    /// Replaces the file in one step, so that a crash leaves the old state or the new. False when it cannot.
    bool Save(const Engine::Json& state) const;

private:
    std::filesystem::path _path;
};

} // namespace StandIns
