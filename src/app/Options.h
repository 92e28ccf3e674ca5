#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/device/Device.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace App {

/// Which of the two programs runs the game.
enum class Program { Game, Driver };

/// What the command line asked for.
struct Options {
    /// None when it only asked for the help or the version, which has then been printed. Throws on a bad option.
    static std::optional<Options> Parse(Program program, int argc, const char* const* argv);

    Program Runner = Program::Game;
    std::filesystem::path Profile; ///< Empty for the user's data folder.
    std::string Backend;           ///< Empty when none was named.
    Engine::Json RemoteSettings = Engine::Json::Object();
    bool Offline = false;
    Engine::DevicePlatform Platform = Engine::DevicePlatform::Android;
    std::optional<Engine::IVec2> Size;
    std::uint64_t Seed = 0;
    bool Verbose = false;
    std::optional<Engine::DateTime> CalendarStart; ///< Always set under the driver, never in the game.
    bool Audible = false; ///< Under the driver: sound on the audio device, on a clock kept to real time.
};

} // namespace App
