/*
 * Reads commands line by line, runs each against the game and writes one line of JSON in reply.
 * The game's time moves only when a command runs frames: RunSeconds and RunUntil both go through
 * RunFrame, which advances the application by one fixed step. Errors thrown on the way become
 * failed answers, so the loop goes on to the next line.
 */
#include "playtest/Driver.h"

#include "app/Process.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/net/HttpTransport.h"
#include "playtest/Commands.h"

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <thread>

namespace Playtest {

using namespace Engine;

namespace {

/// How long the virtual clock waits for each request, so that a prompt server is never late.
constexpr float RequestGraceSeconds = 0.5f;

/// A clock kept to real time that falls further behind than this starts again from the present, so that it never
/// hurries: sounds would come too close together.
constexpr auto MostLag = std::chrono::milliseconds(250);

Json Failure(const std::string& error) {
    return Json::Object({{"ok", false}, {"error", error}});
}

} // namespace

Driver::Driver(const App::Options& options)
    : _application(options), _commands(AllCommands()), _keepsToRealTime(options.Audible),
      _paceStart(std::chrono::steady_clock::now()) {}

void Driver::Serve(std::istream& input, std::ostream& output) {
    std::string line;
    // The endings are tested before getline, so that no further line is waited for once one is
    // due.
    while (!_ending && !App::Process::IsAskedToQuit() && std::getline(input, line)) {
        if (!Text::Trim(line).empty())
            output << Execute(line).ToText() << '\n' << std::flush;
    }
    // Leaves at once, without destructors or exit handlers. The answers are already out, since
    // each is flushed as it is written.
    if (_ending == Ending::Crash)
        std::_Exit(ExitStatus());
}

Json Driver::Execute(std::string_view line) {
    // Only the start is trimmed: a text to type may end in blanks.
    line = line.substr(std::min(line.find_first_not_of(" \t"), line.size()));
    // Lines that end in CR LF keep their CR after getline, and it would become part of the last
    // word.
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    const std::string name(line.substr(0, line.find_first_of(" \t")));
    const auto command = _commands.find(name);
    if (command == _commands.end())
        return Failure("there is no command " + name);

    // This answer stands unless the command returns or throws a CommandError. The inner catch
    // keeps a CommandError from reaching Log::Catching, so a refused command is not taken for a
    // fault of the game.
    Json answer = Failure("the game threw an exception; see the log");
    Log::Catching([&] {
        try {
            const Json members = command->second(*this, Arguments(line.substr(name.size())));
            answer = Json::Object({{"ok", true}});
            for (const auto& [key, value] : members.Members())
                answer.Set(key, value);
        } catch (const CommandError& error) {
            answer = Failure(error.what());
        }
    });
    return answer;
}

int Driver::ExitStatus() {
    return Log::CaughtCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

void Driver::RunFrame() {
    // Checked on each frame, so that a signal also breaks off a long wait; the command then
    // answers with this error and Serve stops.
    if (App::Process::IsAskedToQuit())
        throw CommandError("interrupted by a signal");
    Service<HttpTransport>().AwaitYoungTransfers(RequestGraceSeconds);
    _application.RunFrame(FrameSeconds);
    KeepToRealTime();
}

void Driver::KeepToRealTime() {
    if (!_keepsToRealTime)
        return;
    const auto now = std::chrono::steady_clock::now();
    // Counted from the start of the pace and not from the last frame, so that small errors in
    // sleeping do not add up. A frame that is 100 ms late returns from the sleep at once and lets
    // the next ones catch up; one 300 ms late starts a new pace.
    const auto due =
        _paceStart + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                         std::chrono::duration<double>(FrameSeconds * static_cast<double>(++_pacedFrames)));
    if (now - due > MostLag) {
        _paceStart = now;
        _pacedFrames = 0;
    } else {
        std::this_thread::sleep_until(due);
    }
}

void Driver::RunSeconds(double seconds) {
    RunUntil([] { return false; }, seconds);
}

std::optional<double> Driver::RunUntil(const std::function<bool()>& condition, double seconds) {
    // Rounded to whole frames, as the division may land just beside one: with frames of 0.02 s,
    // 0.1 s is 5 frames.
    const double frameLimit = std::round(seconds / FrameSeconds);
    double frames = 0;
    // The condition is asked before the limit, so it counts when the last allowed frame fulfils
    // it, and gives 0 without running a frame when it holds from the start.
    for (; !condition(); ++frames) {
        if (frames >= frameLimit)
            return std::nullopt;
        RunFrame();
    }
    return frames * FrameSeconds;
}

} // namespace Playtest
