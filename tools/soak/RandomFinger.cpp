// A random finger over long game time: taps, double taps, drags, back, pause, focus, the connection and the stand-ins'
// outcomes, on both platforms and with the remote switches thrown at random.

#include "Finger.h"

#include "engine/core/Log.h"
#include "playtest/Driver.h"

#include <fmt/core.h>

#include <fstream>
#include <iostream>
#include <map>

namespace Soak {

using namespace Engine;

namespace {

/// Real seconds that a run may take for each hour of game time before it counts as hung.
constexpr double RealSecondsPerGameHour = 1800;

/// Steps kept in a fault's report.
constexpr size_t ReportedSteps = 30;

// What is known of one run. The seed and the platform are set before the child process starts; the
// rest is filled in from the summary that the child leaves in its profile.
struct Outcome {
    std::uint64_t Seed = 0;
    bool Ios = false;
    double GameSeconds = 0;
    int Commands = 0;
    int Checks = 0;
    int Quits = 0;
    int Caught = 0;
    std::string FirstCaught;
    std::string Fault; ///< Empty when none was found.
};

/// The remote switches of a run, each thrown at random.
Json Switches(const std::map<std::string, std::string>& keys, Dice& dice) {
    Json settings = Json::Object();
    for (const auto& [key, kind] : keys) {
        // Keys of other kinds are left out of the settings and take no roll.
        if (kind == "bool")
            settings.Set(key, dice.Chance(0.5));
    }
    return settings;
}

/// Each different error of a log, with how often it came.
std::string Caught(const std::string& log) {
    // Lines are compared whole, so two that differ in a single character are listed apart.
    std::map<std::string, int> errors;
    size_t start = 0;
    while (start < log.size()) {
        size_t end = log.find('\n', start);
        // A last line without a line break still counts; the start then passes the end of the log
        // and the loop stops.
        if (end == std::string::npos)
            end = log.size();
        const std::string line = log.substr(start, end - start);
        if (line.find("critical:") != std::string::npos || line.find("error:") != std::string::npos)
            ++errors[line];
        start = end + 1;
    }
    std::string text;
    for (const auto& [line, count] : errors)
        text += fmt::format("    {} x {}\n", count, line);
    return text;
}

std::string LastLines(const std::string& text, size_t count) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    // The comparison comes first because the sizes are unsigned and would wrap when there are
    // fewer lines than asked. With 45 lines and a count of 30, the output starts at index 15.
    const size_t first = lines.size() > count ? lines.size() - count : 0;
    std::string last;
    for (size_t line = first; line < lines.size(); ++line)
        last += "    " + lines[line] + '\n';
    return last;
}

} // namespace

// Spreads the game time over child processes, at most `Jobs` at once, each with its own seed and
// profile. A child shares no memory with this process, so its results come back through files in
// the profile and its exit status.
int RandomFinger(const FingerRun& run) {
    const std::filesystem::path scratch = MakeFolder("velotrix-finger");
    const std::map<std::string, std::string> keys = FindKeys(scratch).Remote;
    // Each run gets an equal share: 10 hours over 20 runs are 1800 seconds each. The number of
    // runs must not be zero.
    const double seconds = run.GameHours * 3600 / run.Runs;

    struct Running {
        Outcome Of;
        std::filesystem::path Profile;
    };
    std::map<pid_t, Running> running;
    // Holds the same children as `running`. Both entries must go once a child has ended, or the
    // loop below would wait for it again.
    std::map<pid_t, std::chrono::steady_clock::time_point> deadlines;
    std::vector<Outcome> outcomes;
    int next = 0;
    const auto collect = [&](pid_t child, Ending ending) {
        Running& ended = running.at(child);
        // A copy, because the entry that `ended` refers to is erased at the end of this function.
        Outcome outcome = ended.Of;
        const std::optional<Json> summary = Json::Parse(ReadText(ended.Profile / "summary.json"));
        // A child that died early leaves no summary; its figures stay zero and the fault comes
        // from how it ended.
        if (summary) {
            outcome.GameSeconds = (*summary)["seconds"].AsDouble().value_or(0);
            outcome.Commands = (*summary)["commands"].AsInt().value_or(0);
            outcome.Checks = (*summary)["checks"].AsInt().value_or(0);
            outcome.Quits = (*summary)["quits"].AsInt().value_or(0);
            outcome.Caught = (*summary)["caught"].AsInt().value_or(0);
            outcome.FirstCaught = (*summary)["firstCaught"].AsString().value_or("");
            outcome.Fault = (*summary)["fault"].AsString().value_or("");
        }
        // Takes precedence over a fault named in the summary.
        if (!ending.Finished)
            outcome.Fault = "the run hung";
        const std::string again =
            fmt::format("  again: velotrix-soak finger --runs 1 --seed {} --hours {} --check {}\n", outcome.Seed,
                        seconds / 3600, run.CheckMinutes);
        // A child also exits with a failure when exceptions were caught, so its status becomes a
        // fault of its own only when there were none. A run with three caught exceptions and
        // status 1 is thus not counted among the other faults.
        if (outcome.Caught > 0) {
            std::cout << fmt::format("seed {} on {}: the game caught {} exceptions; the first after these steps:\n{}"
                                     "  the caught ones:\n{}",
                                     outcome.Seed, outcome.Ios ? "ios" : "android", outcome.Caught, outcome.FirstCaught,
                                     Caught(ReadText(ended.Profile / "errors.txt")))
                      << again;
        } else if (ending.Status != 0 && outcome.Fault.empty())
            outcome.Fault = fmt::format("the game ended with status {}", ending.Status);
        if (!outcome.Fault.empty()) {
            std::cout << fmt::format("seed {} on {}: {}\n  last steps:\n{}  log:\n{}", outcome.Seed,
                                     outcome.Ios ? "ios" : "android", outcome.Fault,
                                     LastLines(ReadText(ended.Profile / "steps.txt"), ReportedSteps),
                                     LastLines(ReadText(ended.Profile / "errors.txt"), ReportedSteps))
                      << again;
        } else if (outcome.Caught == 0) {
            // Only a run with neither faults nor exceptions loses its profile; the others stay for
            // a closer look.
            std::filesystem::remove_all(ended.Profile);
        }
        outcomes.push_back(outcome);
        running.erase(child);
    };

    // Goes on until each run has been started and collected; the inner loop refills the free
    // places after each child that ends.
    while (next < run.Runs || !running.empty()) {
        while (next < run.Runs && static_cast<int>(running.size()) < run.Jobs) {
            const std::uint64_t seed = run.Seed + static_cast<std::uint64_t>(next);
            // Odd seeds play as iOS and even ones as Android, so a repeated seed keeps its
            // platform.
            Outcome outcome{.Seed = seed, .Ios = seed % 2 == 1};
            ++next;
            // The switches are rolled before the player's progress, so a change in the number of
            // boolean keys also changes the player that a seed gives.
            Dice dice(outcome.Seed);
            const GameSetup setup{.Profile = scratch / fmt::format("run-{}", outcome.Seed),
                                  .Seed = outcome.Seed,
                                  .Ios = outcome.Ios,
                                  .Settings = Switches(keys, dice)};
            std::filesystem::create_directories(setup.Profile);
            WritePreferences(setup.Profile, ReadyPlayer(1 + dice.Below(30)));
            const pid_t child = Fork(
                [&] {
                    FingerTally tally;
                    const std::optional<std::string> fault =
                        PlayWithFinger(setup, seconds, run.CheckMinutes * 60, tally);
                    const Json summary = Json::Object({{"seconds", tally.GameSeconds},
                                                       {"commands", tally.Commands},
                                                       {"checks", tally.Checks},
                                                       {"quits", tally.Quits},
                                                       {"caught", tally.Caught},
                                                       {"firstCaught", tally.FirstCaught},
                                                       {"fault", fault.value_or("")}});
                    // The temporary stream is closed at the end of this statement, so the summary
                    // is written out before the child returns.
                    std::ofstream(setup.Profile / "summary.json") << summary.ToText();
                    return fault || tally.Caught > 0 ? EXIT_FAILURE : EXIT_SUCCESS;
                },
                setup.Profile / "errors.txt");
            running.emplace(child, Running{outcome, setup.Profile});
            // Two minutes of grace plus the share for the game time: half an hour of play gives
            // 120 + 0.5 * 1800 = 1020 real seconds, counted from this child's start.
            deadlines[child] = std::chrono::steady_clock::now() +
                               std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                   std::chrono::duration<double>(120 + seconds / 3600 * RealSecondsPerGameHour));
        }
        const auto [child, ending] = AwaitAny(deadlines);
        deadlines.erase(child);
        collect(child, ending);
    }

    double total = 0;
    int commands = 0;
    int checks = 0;
    int faults = 0;
    int quits = 0;
    int caught = 0;
    for (const Outcome& outcome : outcomes) {
        quits += outcome.Quits;
        caught += outcome.Caught;
        total += outcome.GameSeconds;
        commands += outcome.Commands;
        checks += outcome.Checks;
        // Counts runs, whereas `caught` adds up single exceptions.
        faults += outcome.Fault.empty() ? 0 : 1;
    }
    std::cout << fmt::format(
        "{} runs, seeds {} to {}, both platforms: {:.2f} hours of game time, {} commands, {} "
        "ways back to a match found, {} quits by the player, {} exceptions caught, {} other faults\n",
        run.Runs, run.Seed, run.Seed + static_cast<std::uint64_t>(run.Runs) - 1, total / 3600, commands, checks, quits,
        caught, faults);
    // Otherwise the folder stays, as it holds the profiles that were kept.
    if (faults == 0 && caught == 0)
        std::filesystem::remove_all(scratch);
    return faults == 0 && caught == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace Soak
