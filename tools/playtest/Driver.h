#pragma once

#include "app/Application.h"
#include "playtest/Command.h"

#include <chrono>
#include <cstdint>
#include <iosfwd>
#include <optional>

namespace Playtest {

/// The whole game on a virtual clock, moved only by commands. See docs/playtest.md.
class Driver {
public:
    enum class Ending { Quit, Crash };

    static constexpr double FrameSeconds = 1.0 / 60;

    explicit Driver(const App::Options& options);

    /// Answers one command a line until the input ends, a command ends the run or a signal asks to quit.
    void Serve(std::istream& input, std::ostream& output);

    /// Runs one command and gives its answer.
    Engine::Json Execute(std::string_view line);

    /// Not 0 when the engine has caught an exception.
    static int ExitStatus();

    // For commands

    App::Application& Application() { return _application; }

    /// Throws a `CommandError` once a signal has asked to quit, which ends any wait.
    void RunFrame();
    void RunSeconds(double seconds);

    /// Runs frames until the condition holds and gives the seconds that took; none when `seconds` were not enough.
    std::optional<double> RunUntil(const std::function<bool()>& condition, double seconds);

    void EndAfterAnswer(Ending ending) { _ending = ending; }

private:
    /// With `--audible`, waits until real time has caught up with the frame that has just run.
    void KeepToRealTime();

    App::Application _application;
    CommandTable _commands;
    std::optional<Ending> _ending;
    bool _keepsToRealTime;
    std::chrono::steady_clock::time_point _paceStart;
    std::int64_t _pacedFrames = 0;
};

} // namespace Playtest
