/*
 * Times a game window from outside, by running it as a child process and reading what it reports
 * through a pipe. MeasureWindow runs the bare window first, then this same executable again with
 * `--in-window`, which ends up in RunInWindow. The two sides share a line protocol: menu, idle,
 * frames, resident, in that order, and the reader skips lines that begin otherwise. The child then
 * waits for its input to end, which Child::Finish brings about, so a new stage has to be added at
 * the same place on both sides.
 */
#include "WindowBench.h"

#include "MatchBench.h"
#include "app/Options.h"
#include "app/WindowLoop.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "playtest/MatchPlayer.h"
#include "playtest/ScriptedPlayer.h"
#include "playtest/Thumb.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <stdexcept>

namespace Bench {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// Of real time on the untouched menu, over which its processor time is taken.
constexpr double IdleSeconds = 5;

/// Of real time, for the menu and then for play to begin.
constexpr double LongestWaitSeconds = 60;

/// Of the whole process, or of the calling thread alone.
double ProcessorSeconds(clockid_t clock = CLOCK_PROCESS_CPUTIME_ID) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// A program started with its output and input joined to this one, measured from the moment of its start.
class Child {
public:
    explicit Child(const std::vector<std::string>& command) {
        std::array<int, 2> output{}, input{};
        if (pipe(output.data()) != 0 || pipe(input.data()) != 0)
            throw std::runtime_error("cannot start " + command.front());
        std::cout << std::flush;
        // Taken before the fork, so that making the process and loading the program count in the
        // start times.
        _started = Clock::now();
        _pid = fork();
        if (_pid < 0)
            throw std::runtime_error("cannot start " + command.front());
        if (_pid == 0) {
            dup2(output[1], STDOUT_FILENO);
            dup2(input[0], STDIN_FILENO);
            // The copies made by dup2 stay open while the four originals go. If the child kept the
            // write end of its own input, that input would never end, and closing it in the parent
            // would not tell the child to leave.
            for (const int end : {output[0], output[1], input[0], input[1]})
                close(end);
            std::vector<char*> arguments;
            for (const std::string& argument : command)
                arguments.push_back(const_cast<char*>(argument.c_str()));
            arguments.push_back(nullptr);
            // Returns only on failure. The child then leaves at once with 127 and runs none of the
            // parent's remaining code; the parent sees the output end, and Expect throws.
            execv(arguments.front(), arguments.data());
            std::_Exit(127);
        }
        // The parent must let go of the child's ends: while it held the write end of the output,
        // Read would wait for ever after the child had gone instead of meeting the end of the
        // file.
        close(output[1]);
        close(input[0]);
        _output = fdopen(output[0], "r");
        _input = input[1];
    }

    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    ~Child() {
        // The order matters: the programs started here wait for their input to end, so waiting for
        // the process before closing the pipe would hang. After Finish both _input and _pid are
        // -1, and those steps are skipped.
        if (_input >= 0)
            close(_input);
        if (_output)
            fclose(_output);
        if (_pid > 0)
            waitpid(_pid, nullptr, 0);
    }

    /// The next line that it prints, split into words; empty once it has ended.
    std::vector<std::string> Read() {
        std::string line;
        for (int character; (character = fgetc(_output)) != EOF && character != '\n';)
            line += static_cast<char>(character);
        std::istringstream words(line);
        std::vector<std::string> split;
        for (std::string word; words >> word;)
            split.push_back(word);
        return split;
    }

    /// Reads until a line that begins with `word`, and gives that line.
    std::vector<std::string> Expect(const std::string& word) {
        for (std::vector<std::string> line = Read(); !line.empty(); line = Read()) {
            if (line.front() == word)
                return line;
        }
        throw std::runtime_error(fmt::format("the window ended before it said \"{}\"", word));
    }

    double SecondsSinceStart() const { return Seconds(Clock::now() - _started).count(); }

    /// Ends its input, which tells it to leave, and waits for it; whether it left cleanly.
    bool Finish() {
        close(_input);
        _input = -1;
        int status = 0;
        waitpid(_pid, &status, 0);
        _pid = -1;
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    pid_t _pid = -1;
    FILE* _output = nullptr;
    int _input = -1;
    Clock::time_point _started;
};

double Number(const std::vector<std::string>& line, size_t index) {
    // Index 0 is the word that names the line, so figures begin at 1. A missing figure gives 0,
    // while text that is not a number makes std::stod throw.
    return index < line.size() ? std::stod(line[index]) : 0.0;
}

std::optional<Engine::Vec2> Tappable(const std::string& name) {
    const std::optional<Engine::Ui::Widget> widget = Engine::Ui::FindWidget(name);
    return widget ? widget->TapPoint : std::nullopt;
}

/// Steps the loop until `condition` holds, for at most `seconds` of real time; false when the window went first.
bool StepUntil(App::WindowLoop& loop, const std::function<bool()>& condition, double seconds) {
    const Clock::time_point until = Clock::now() + std::chrono::duration_cast<Clock::duration>(Seconds(seconds));
    // The condition is tested before the step, so one that already holds costs no frame. Running
    // out of time gives false as well, and the limit is looked at between steps.
    while (!condition()) {
        if (Clock::now() > until || !loop.Step())
            return false;
    }
    return true;
}

} // namespace

WindowRecord MeasureWindow(const std::string& bareWindow, int frames, std::uint64_t seed) {
    WindowRecord record;
    {
        // In a block of its own, so that the bare window's process is gone before the game starts
        // and is measured.
        Child bare({bareWindow});
        const std::vector<std::string> ready = bare.Expect("ready");
        record.BareSeconds = bare.SecondsSinceStart();
        // The figure comes in kilobytes: "ready 51200" gives 50 megabytes.
        record.BareMegabytes = Number(ready, 1) / 1024.0;
        bare.Finish();
    }
    std::string folder = (std::filesystem::temp_directory_path() / "velotrix-bench-XXXXXX").string();
    if (!mkdtemp(folder.data()))
        throw std::runtime_error("cannot make a profile folder");
    Child game({std::filesystem::read_symlink("/proc/self/exe").string(), "--in-window", folder, "--seed",
                std::to_string(seed), "--frames", std::to_string(frames)});
    game.Expect("menu");
    record.MenuSeconds = game.SecondsSinceStart();
    const std::vector<std::string> idle = game.Expect("idle");
    record.IdleShare = Number(idle, 1);
    record.IdleLoopShare = Number(idle, 2);
    const std::vector<std::string> played = game.Expect("frames");
    for (size_t index = 1; index < played.size(); ++index)
        record.FrameMilliseconds.push_back(Number(played, index));
    record.Megabytes = Number(game.Expect("resident"), 1);
    const bool clean = game.Finish();
    // After Finish, when the game no longer writes here, and before the throw below, so that an
    // unclean end leaves no folder behind.
    std::filesystem::remove_all(folder);
    if (!clean)
        throw std::runtime_error("the game in its window did not end cleanly");
    return record;
}

int RunInWindow(const std::string& folder, std::uint64_t seed, int frames) {
    const std::string seedText = std::to_string(seed);
    const std::array<const char*, 7> arguments = {"velotrix",       "--profile", folder.c_str(), "--seed",
                                                  seedText.c_str(), "--size",    "540x960"};
    const std::optional<App::Options> options =
        App::Options::Parse(App::Program::Game, static_cast<int>(arguments.size()), arguments.data());
    if (!options)
        throw std::logic_error("The options made here do not parse");
    App::WindowLoop loop(*options);

    if (!StepUntil(
            loop, [] { return Tappable("Play").has_value(); }, LongestWaitSeconds))
        throw std::runtime_error("the menu's Play button never came");
    std::cout << "menu" << std::endl;

    const double processBefore = ProcessorSeconds(), threadBefore = ProcessorSeconds(CLOCK_THREAD_CPUTIME_ID);
    const Clock::time_point idleFrom = Clock::now();
    // The condition ends the wait; twice the time is a mere upper bound. The last step may run
    // over, so the shares are divided by the time that really passed: 0.6 s of processor time in 5
    // s gives 0.1200.
    StepUntil(
        loop, [&] { return Seconds(Clock::now() - idleFrom).count() >= IdleSeconds; }, IdleSeconds * 2);
    const double idled = Seconds(Clock::now() - idleFrom).count();
    std::cout << fmt::format("idle {:.4f} {:.4f}", (ProcessorSeconds() - processBefore) / idled,
                             (ProcessorSeconds(CLOCK_THREAD_CPUTIME_ID) - threadBefore) / idled)
              << std::endl;

    const std::optional<Engine::Vec2> play = Tappable("Play");
    if (!play)
        throw std::runtime_error("the menu's Play button went away");
    Engine::Input::FeedPointerDown(*play);
    loop.Step();
    Engine::Input::FeedPointerUp();
    if (!StepUntil(
            loop, [] { return Playtest::MatchPlayer::IsUnderWay(); }, LongestWaitSeconds))
        throw std::runtime_error("play has not begun in the window");
    // Gathered here and printed after play, so that no writing to the pipe falls between frames.
    // With 0 frames the line is the bare word, which Expect still accepts, and a window closed
    // early gives fewer figures.
    std::string times = "frames";
    {
        Playtest::Thumb thumb;
        std::unique_ptr<Playtest::ScriptedPlayer> player;
        for (int frame = 0; frame < frames; ++frame) {
            // A new player is asked for when there is none or its play has ended. None may be
            // given, and then the frame runs without a touch. The thumb is declared first and so
            // outlives the players.
            if (!player || player->HasPlayEnded())
                player = Playtest::ScriptedPlayer::ForPlayUnderWay();
            if (player)
                player->Act(thumb);
            if (!loop.Step())
                break;
            times += fmt::format(" {:.3f}", loop.FrameMilliseconds());
        }
    }
    std::cout << times << std::endl;
    std::cout << fmt::format("resident {:.1f}", PeakResidentMegabytes()) << std::endl;
    for (std::string line; std::getline(std::cin, line);) {
    }
    return EXIT_SUCCESS;
}

} // namespace Bench
