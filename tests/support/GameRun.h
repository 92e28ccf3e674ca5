#pragma once

#include "support/TestProfile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/types.h>

#include <initializer_list>
#include <optional>

/// One run of `velotrix-playtest` in a process of its own. Unless the test ends the run itself, the destructor quits
/// and fails the test if the exit status is not 0.
///
///     TestProfile profile;
///     GameRun game(profile, {.Settings = R"({"matchTime": 5})"});
///     game.Do({"until Play", "tap Play"});
class GameRun {
public:
    struct Setup {
        std::string Settings; ///< JSON text for the local backend to serve.
        std::string Backend;
        std::string Now = "2030-01-02T03:04:05Z";
        int Seed = 1;
        std::vector<std::string> Options; ///< Any further ones.
        std::string Locale = "C.UTF-8";
        int PatienceSeconds = 300; ///< How long an answer may take before the run counts as hung and is killed.
        /// Given as `--profile` in place of the test profile's folder; empty for none, the user's data folder.
        std::optional<std::string> ProfileFolder;
        std::vector<std::string> Variables; ///< Further environment variables, "NAME=value".
    };

    explicit GameRun(const TestProfile& profile) : GameRun(profile, Setup()) {}
    GameRun(const TestProfile& profile, const Setup& setup);
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;
    ~GameRun();

    /// Runs a command and gives its answer. Throws, which fails the test, unless that is "ok".
    Engine::Json Do(const std::string& command);

    /// Runs commands in turn and gives the last answer.
    Engine::Json Do(std::initializer_list<const char*> commands);

    /// Runs a command that may fail. Throws only when no answer comes.
    Engine::Json Try(const std::string& command);

    /// Sends a command without waiting for its answer.
    void Send(const std::string& command);

    void Signal(int signal) const;

    /// Ends the input and gives the exit status; 128 plus the signal if one ended the process.
    int Finish();

    /// What the process has written to standard error so far.
    std::string Errors() const { return _scratch.ReadFile("stderr"); }

private:
    std::string ReadLine();

    TestProfile _scratch;
    int _patienceMilliseconds;
    pid_t _process = 0;
    int _socket = -1; ///< The process's standard input and output.
    std::string _unread;
};

/// Closes the league's rank-change panel when the match that has just ended brings it, as it does after a climb, so
/// that whatever follows it can come; true when it came.
bool PassRankChange(GameRun& game, int seconds = 15);
