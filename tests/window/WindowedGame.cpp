/*
 * Runs the game as a child process with its own environment and error file, and ends it by signal.
 * A nonzero _process means there is a child still to be waited for: Quit clears it once the game
 * has ended, and the destructor kills what is left. Quit therefore needs a game that has not ended
 * through it before.
 */
#include "window/WindowedGame.h"

#include "support/ArgumentPointers.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <system_error>
#include <thread>

namespace {

/// Saving and letting go of the window take a moment; this is only there so that a hung game cannot hang the test.
constexpr auto QuitPatience = std::chrono::seconds(30);

} // namespace

WindowedGame::WindowedGame(const TestProfile& profile, const std::string& display,
                           const std::vector<std::string>& options) {
    // The game is looked for beside the test program itself, so the working directory does not
    // matter.
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("velotrix");
    std::vector<std::string> arguments = {program, "--profile", profile.Folder()};
    arguments.insert(arguments.end(), options.begin(), options.end());
    // The display's drivers, loaded and let go while the game runs, leave allocations behind that the leak checker
    // cannot trace to anyone; the driver's runs check the game's own memory.
    std::string sanitizer = "ASAN_OPTIONS=detect_leaks=0";
    std::vector<std::string> variables = {"DISPLAY=" + display, "LC_ALL=C.UTF-8", "TZ=UTC", "SDL_AUDIODRIVER=dummy"};
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view text = *variable;
        if (text.starts_with("ASAN_OPTIONS="))
            sanitizer = std::string(text) + ":detect_leaks=0";
        else if (!text.starts_with("DISPLAY=") && !text.starts_with("LC_ALL=") && !text.starts_with("TZ=") &&
                 !text.starts_with("SDL_AUDIODRIVER="))
            variables.emplace_back(text);
    }
    variables.push_back(sanitizer);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // WriteFile makes the file first, because this open does not create one.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, _scratch.WriteFile("stderr", "").c_str(), O_WRONLY, 0);
    // Actions run in the order they were added. This one closes everything above standard error,
    // so the game inherits no pipes or connections of the test.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    const int error = posix_spawn(&_process, program.c_str(), &actions, nullptr, ArgumentPointers(arguments).data(),
                                  ArgumentPointers(variables).data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        // After a failure the process number is unspecified. The error comes as the return value,
        // not in errno.
        _process = 0;
        throw std::system_error(error, std::generic_category(), "cannot start " + program);
    }
}

WindowedGame::~WindowedGame() {
    if (_process != 0) {
        kill(_process, SIGKILL);
        waitpid(_process, nullptr, 0);
    }
}

int WindowedGame::Quit() {
    kill(_process, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + QuitPatience;
    int status = 0;
    // Zero means the game is still running. On a time-out _process stays set, which leaves the
    // killing to the destructor.
    while (waitpid(_process, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline)
            return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    _process = 0;
    // A game ended by a signal gives 128 plus its number, as in a shell: 139 for signal 11.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
