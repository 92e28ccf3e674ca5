#include "standins/StateFile.h"

#include "engine/core/Log.h"
#include "engine/storage/RegularFile.h"

#include <fmt/core.h>

namespace StandIns {

using namespace Engine;

Json StateFile::Load() const {
    try {
        const std::optional<Json> state = Json::Parse(RegularFile::Read(_path, MaxBytes));
        return state && state->IsObject() ? *state : Json::Object();
    } catch (const RegularFile::Error& error) {
        if (!error.IsMissing)
            Log::Notice(std::string(error.what()) + ". What it holds starts afresh.");
        return Json::Object();
    }
}

bool StateFile::Save(const Json& state) const {
    const std::string text = state.ToText(2) + '\n';
    if (text.size() > MaxBytes) {
        Log::Error(fmt::format("{} is not saved: it would be longer than {} bytes", _path.string(), MaxBytes));
        return false;
    }
    try {
        RegularFile::Replace(_path, text);
        return true;
    } catch (const RegularFile::Error& error) {
        Log::Error(error.what()); // what stands in its way was named when it was loaded
        return false;
    }
}

} // namespace StandIns
