#pragma once

#include "engine/core/Json.h"
#include "engine/storage/RegularFile.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace StandIns {

/// This run's calls to outside services, one line of JSON each. Every line is on disk when `Write` returns.
class Journal {
public:
    /// Starts the file afresh, in place of whatever stood at its name. Throws when it cannot be written.
    explicit Journal(const std::filesystem::path& file);

    /// `extra`, when an object, adds its members to the line after `data`.
    void Write(std::string_view service, std::string_view call, std::string_view name,
               const Engine::Json& data = Engine::Json::Object(), const Engine::Json& extra = {});

private:
    Engine::RegularFile _file;
    bool _isFailing = false; ///< So that a full disk is reported once, not at every line.
};

} // namespace StandIns
