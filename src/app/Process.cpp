/*
 * Wraps a program's run in option parsing, signal handling and error reporting. The signal handler
 * only sets a flag; the running loop has to poll IsAskedToQuit, which joins that flag with the
 * game's own request, and return by itself.
 */
#include "app/Process.h"

#include "engine/device/QuitRequest.h"
#include "engine/device/UserFolders.h"

#include <csignal>
#include <cstdlib>
#include <iostream>

namespace App::Process {
namespace {

volatile std::sig_atomic_t askedToQuit = 0;

void WatchSignals() {
    // No SA_RESTART: the driver must wake from reading its input.
    struct sigaction quit {};
    quit.sa_handler = [](int) { askedToQuit = 1; };
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &quit, nullptr);
    // A write to a closed pipe or socket then fails with EPIPE instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
}

} // namespace

int Main(Program program, int argc, const char* const* argv, const std::function<int(const Options&)>& run) {
    Engine::UserFolders::HeedBaseDirectoryRules();
    try {
        const std::optional<Options> options = Options::Parse(program, argc, argv);
        if (!options)
            return EXIT_SUCCESS;
        WatchSignals();
        return run(*options);
    } catch (const std::exception& failure) {
        std::cerr << "velotrix: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}

bool IsAskedToQuit() {
    return askedToQuit != 0 || Engine::QuitRequest::IsMade();
}

} // namespace App::Process
