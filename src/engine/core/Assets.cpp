/*
 * Finds data files under the folder compiled in as `VELOTRIX_ASSETS` and reads them whole; the
 * JSON reader builds on the text reader, so either failure reaches its caller as an exception.
 */
#include "engine/core/Assets.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace Engine::Assets {

std::filesystem::path Path(std::string_view name) {
    return std::filesystem::path(VELOTRIX_ASSETS) / name;
}

std::string ReadText(std::string_view name) {
    // Binary mode keeps line ends as they are in the file.
    std::ifstream file(Path(name), std::ios::binary);
    if (!file)
        throw std::runtime_error("Cannot read " + Path(name).string());
    return {std::istreambuf_iterator<char>(file), {}};
}

Json ReadJson(std::string_view name) {
    const std::optional<Json> json = Json::Parse(ReadText(name));
    if (!json)
        throw std::runtime_error(Path(name).string() + " is not valid JSON");
    return *json;
}

} // namespace Engine::Assets
