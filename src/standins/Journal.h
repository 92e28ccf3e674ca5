#pragma once

#include "engine/core/Json.h"
#include "engine/storage/RegularFile.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace StandIns {

/// This run's calls to outside services, one line of JSON each, written whole or not at all when `Write` returns.
class Journal {
public:
    /// Starts the file afresh, in place of whatever stood at its name. When it cannot, as with a folder there, it says
    /// so in a line and the run goes on without its lines.
    explicit Journal(const std::filesystem::path& file);

    /// `extra`, when an object, adds its members to the line after `data`.
    void Write(std::string_view service, std::string_view call, std::string_view name,
               const Engine::Json& data = Engine::Json::Object(), const Engine::Json& extra = {});

private:
    std::optional<Engine::RegularFile> _file; ///< None when it could not be started.
    bool _isFailing = false;                  ///< So that a full disk is reported once, not at every line.
};

} // namespace StandIns
