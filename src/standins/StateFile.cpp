#include "standins/StateFile.h"

#include "engine/core/Log.h"
#include "engine/storage/RegularFile.h"

#include <fmt/core.h>

#include <utility>

namespace StandIns {

using namespace Engine;

Json StateFile::Load() const {
    try {
        const std::optional<Json> state = Json::Parse(RegularFile::Read(_path, MaxBytes));
        return state && state->IsObject() ? *state : Json::Object();
    } catch (const RegularFile::Error& error) {
        if (error.IsMissing)
            return Json::Object();
        // A folder at its name keeps the new state out as well, which this line says once for both.
        std::error_code unknown;
        _isFailing = std::filesystem::is_directory(std::filesystem::symlink_status(_path, unknown));
        // Nothing of the game's stood there, so only a folder, which keeps the saves out too, is an error.
        if (_isFailing)
            Log::Notice(fmt::format("{}. What it holds starts afresh, and is not saved while the folder stands there.",
                                    error.what()));
        else
            Log::Remark(fmt::format("{}. What it holds starts afresh.", error.what()));
        return Json::Object();
    }
}

bool StateFile::Save(const Json& state) const {
    const std::string text = state.ToText(2) + '\n';
    if (text.size() > MaxBytes)
        return Failed(fmt::format("it would be longer than {} bytes", MaxBytes));
    try {
        // What a service keeps on servers of its own: the disk takes it in its own time, which a kill never cuts.
        RegularFile::Replace(_path, text, RegularFile::Durability::Unsynced);
    } catch (const RegularFile::Error& error) {
        return Failed(error.what());
    }
    _isFailing = false;
    return true;
}

bool StateFile::Failed(const std::string& why) const {
    if (!std::exchange(_isFailing, true))
        Log::Notice(fmt::format("{} is not saved ({}). {}", _path.string(), why, _afterFailure));
    return false;
}

} // namespace StandIns
