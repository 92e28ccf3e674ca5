#pragma once

#include "support/TestProfile.h"

#include <sys/types.h>

#include <string>
#include <vector>

/// The game itself, `velotrix`, in a window on a display, as a player starts it. Unless the test has it quit, the
/// destructor ends it.
class WindowedGame {
public:
    WindowedGame(const TestProfile& profile, const std::string& display, const std::vector<std::string>& options);
    WindowedGame(const WindowedGame&) = delete;
    WindowedGame& operator=(const WindowedGame&) = delete;
    ~WindowedGame();

    /// Asks the game to quit, as closing its window does, and gives its exit status; -1 when it does not end in time.
    int Quit();

    /// What the game has written to standard error so far.
    std::string Errors() const { return _scratch.ReadFile("stderr"); }

private:
    TestProfile _scratch;
    pid_t _process = 0;
};
