#pragma once

#include "engine/core/Json.h"

#include <cstddef>
#include <filesystem>
#include <string>

namespace StandIns {

/// What a stand-in remembers between runs: one JSON object in a file of its own.
class StateFile {
public:
    /// Far more than any stand-in keeps, and little enough to read at the start. A longer state is neither read nor
    /// written.
    static constexpr std::size_t MaxBytes = std::size_t{256} << 10;

    /// `afterFailure` ends the line that says that a state is not saved: what becomes of it, such as "It will keep
    /// trying."
    StateFile(std::filesystem::path path, std::string afterFailure)
        : _path(std::move(path)), _afterFailure(std::move(afterFailure)) {}

    /// An empty object when the file is missing or unreadable; a line says why, unless it is missing.
    Engine::Json Load() const;

    /// Replaces the file in one step, so that a crash leaves the old state or the new. False when it cannot, with a
    /// line that the player sees, once until a save succeeds again.
    bool Save(const Engine::Json& state) const;

private:
    bool Failed(const std::string& why) const;

    std::filesystem::path _path;
    std::string _afterFailure;
    mutable bool _isFailing = false; ///< So that a full disk is reported once, not at every try.
};

} // namespace StandIns
