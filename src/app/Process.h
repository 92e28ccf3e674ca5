#pragma once

#include "app/Options.h"

#include <functional>

/// What the two programs do alike as processes.
namespace App::Process {

/// The whole of a `main`: reads the options, watches the signals and calls `run`, whose result is the exit status.
/// Whatever keeps the game from starting becomes one line on standard error.
int Main(Program program, int argc, const char* const* argv, const std::function<int(const Options&)>& run);

/// SIGTERM, SIGINT or SIGHUP has come, or the game wants to end.
bool IsAskedToQuit();

} // namespace App::Process
