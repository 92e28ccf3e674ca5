#include "standins/StateFile.h"

#include <fstream>
#include <sstream>

namespace StandIns {

using namespace Engine;

Json StateFile::Load() const {
    std::ostringstream text;
    text << std::ifstream(_path).rdbuf();
    const std::optional<Json> state = Json::Parse(text.str());
    return state && state->IsObject() ? *state : Json::Object();
}

bool StateFile::Save(const Json& state) const {
    const std::filesystem::path draft = _path.string() + ".new";
    std::ofstream file(draft, std::ios::trunc);
    file << state.ToText(2) << '\n';
    file.close();
    if (!file)
        return false;
    std::error_code error;
    std::filesystem::rename(draft, _path, error);
    return !error;
}

} // namespace StandIns
