#pragma once

#include "engine/core/Json.h"

#include <filesystem>
#include <string>
#include <string_view>

/// The game's own data files, named relative to the assets folder. A missing or malformed one is a fault of the build,
/// so the readers throw.
namespace Engine::Assets {

std::filesystem::path Path(std::string_view name);
std::string ReadText(std::string_view name);
Json ReadJson(std::string_view name);

} // namespace Engine::Assets
