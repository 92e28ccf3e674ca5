// Plays seeded matches through the driver's code, each in a process of its own, and prints how the game fares.
//
//     velotrix-bench                       200 matches of each kind, one at a time
//     velotrix-bench --matches 20 --jobs 2
//     xvfb-run -a -s "-screen 0 1280x1024x24" velotrix-bench --kind window
//
// The exit status is 0 when every target is met; with fewer than 50 matches only what must never happen counts.

#include "Figures.h"
#include "Runs.h"
#include "WindowBench.h"

#include "engine/core/Assets.h"

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

namespace {

using namespace Bench;

/// Fewer matches than this tell nothing about shares.
constexpr int FullRun = 50;

/// The software renderer draws on this many threads unless LP_NUM_THREADS says otherwise.
constexpr const char* RendererThreads = "8";

/// Whether there is a desktop to open a window on.
bool HasDisplay() {
    return std::getenv("DISPLAY") != nullptr;
}

std::filesystem::path BesideThisProgram(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

struct Job {
    MatchSetup Setup;
    std::uint64_t Seed = 0;
    std::vector<MatchRecord>* Into = nullptr;
};

/// Where a child leaves its record.
constexpr const char* RecordFile = "record.json";

/// Runs in the child: plays, writes the record and leaves without tearing anything down.
[[noreturn]] void PlayInChild(const Job& job, const std::filesystem::path& profile, bool verbose) {
    if (!verbose) {
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDERR_FILENO);
    }
    int status = EXIT_SUCCESS;
    try {
        const std::string record = PlayMatch(job.Setup, job.Seed, profile.string()).ToJson().ToText();
        std::ofstream(profile / RecordFile) << record;
    } catch (const std::exception& failure) {
        std::cerr << "seed " << job.Seed << ": " << failure.what() << '\n';
        status = EXIT_FAILURE;
    }
    std::_Exit(status);
}

pid_t Start(const Job& job, const std::filesystem::path& profile, bool verbose) {
    std::cout << std::flush;
    std::cerr << std::flush;
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("cannot start a match");
    if (child == 0)
        PlayInChild(job, profile, verbose);
    return child;
}

std::filesystem::path MakeProfile() {
    std::string folder = (std::filesystem::temp_directory_path() / "velotrix-bench-XXXXXX").string();
    if (!mkdtemp(folder.data()))
        throw std::runtime_error("cannot make a profile folder");
    return folder;
}

/// Files the record that the child left, if any, and gives whether there was one.
bool Collect(const Job& job, const std::filesystem::path& profile) {
    std::ifstream file(profile / RecordFile);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::filesystem::remove_all(profile);
    const std::optional<Engine::Json> record = Engine::Json::Parse(text);
    if (!record)
        return false;
    job.Into->push_back(MatchRecord::FromJson(*record));
    return true;
}

/// Plays every job, `jobs` at a time, and gives the number of matches that left no record.
int PlayAll(const std::vector<Job>& work, int jobs, bool verbose) {
    std::map<pid_t, std::pair<Job, std::filesystem::path>> running;
    int failed = 0;
    size_t next = 0;
    while (next < work.size() || !running.empty()) {
        while (next < work.size() && static_cast<int>(running.size()) < jobs) {
            const Job& job = work[next++];
            std::filesystem::path profile = MakeProfile();
            running.emplace(Start(job, profile, verbose), std::pair(job, profile));
        }
        int status = 0;
        const pid_t ended = wait(&status);
        const auto done = running.find(ended);
        if (done == running.end())
            continue;
        if (!Collect(done->second.first, done->second.second))
            ++failed;
        running.erase(done);
    }
    return failed;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App parser("Plays seeded matches of Velotrix headless and prints how the game fares.");
    parser.set_version_flag("--version", "velotrix-bench " VELOTRIX_VERSION);
    int matches = 200;
    int jobs = 1;
    std::uint64_t firstSeed = 1;
    int frames = 600;
    bool verbose = false;
    std::string inWindow;
    parser.add_option("--matches", matches, "Matches of each kind (default: 200)")->check(CLI::PositiveNumber);
    parser.add_option("--jobs", jobs, "Matches played at once (default: 1)")->check(CLI::PositiveNumber);
    parser.add_option("--seed", firstSeed, "The seed of the first match; the others count up (default: 1)");
    parser.add_option("--frames", frames, "Frames of play drawn and timed, 0 for none (default: 600)")
        ->check(CLI::NonNegativeNumber);
    parser.add_flag("--verbose", verbose, "Shows the games' logs");
    std::vector<int> slowSyncs = {0, 50, 200}; // no slower than the disk, a slow disk and a very slow one
    parser
        .add_option("--slow-sync", slowSyncs, "Of the kind saves: what each sync takes more, in ms (default: 0 50 200)")
        ->check(CLI::NonNegativeNumber);
    // The window only when asked for: it opens on the desktop.
    std::vector<std::string> kinds = {"ordinary", "boids",  "drawn",     "corners", "views",
                                      "coinrush", "league", "handshake", "rewards", "saves"};
    parser
        .add_option(
            "--kind", kinds,
            "Which kinds to play: ordinary, boids, drawn, corners, views, coinrush, league, handshake, rewards, "
            "saves, window (default: all but window)")
        ->check(CLI::IsMember({"ordinary", "boids", "drawn", "corners", "views", "coinrush", "league", "handshake",
                               "rewards", "saves", "window"}));
    // The game in its window, as the kind "window" starts it.
    parser.add_option("--in-window", inWindow)->group("");
    CLI11_PARSE(parser, argc, argv);
    setenv("LP_NUM_THREADS", RendererThreads, 0);
    if (!inWindow.empty()) {
        try {
            return RunInWindow(inWindow, firstSeed, frames);
        } catch (const std::exception& failure) {
            std::cerr << "velotrix-bench: " << failure.what() << '\n';
            return EXIT_FAILURE;
        }
    }

    Results results;
    std::vector<Job> work;
    const auto add = [&](const MatchSetup& setup, std::vector<MatchRecord>& into, int count) {
        for (int match = 0; match < count; ++match)
            work.push_back({setup, firstSeed + static_cast<std::uint64_t>(match), &into});
    };
    const auto wanted = [&kinds](const char* kind) { return std::ranges::find(kinds, kind) != kinds.end(); };
    if (wanted("ordinary")) {
        add({.Name = "level 1"}, results.Level1, matches);
        add({.Name = "level 200", .Level = 200}, results.Level200, matches);
        add({.Name = "no finger", .Finger = false}, results.NoFinger, matches);
    }
    if (wanted("boids")) {
        add({.Name = "boids", .Boids = true}, results.Boids, matches);
        add({.Name = "boids, level 200", .Level = 200, .Boids = true}, results.Boids200, matches);
        add({.Name = "boids, no finger", .Finger = false, .Boids = true}, results.BoidsNoFinger, matches);
    }
    if (wanted("drawn") && frames > 0) {
        add({.Name = "drawn", .DrawnFrames = frames}, results.Drawn, 1);
        for (const std::string& tables : MatchStartTables()) {
            const bool served = tables == MatchStartTables().back(); // by a handshake of that shape
            add({.Name = "drawn", .Handshake = served, .Tables = tables, .Shape = served ? tables : ""},
                results.MatchStarts, 1);
        }
    }
    if (wanted("corners")) {
        // Every stadium, as far as the matches asked for go.
        const int stadiums = static_cast<int>(Engine::Assets::ReadJson("catalogue/stadiums.json").Items().size());
        for (int stadium = 0; stadium < std::min(stadiums, matches); ++stadium) {
            add({.Name = "corners", .CornersOf = stadium}, results.Corners, 1);
            add({.Name = "corners, framing", .CornersOf = stadium, .Framing = true}, results.FramingCorners, 1);
        }
    }
    if (wanted("views"))
        add({.Name = "views", .Views = true}, results.Views, 1);
    if (wanted("coinrush"))
        add({.Name = "coin rush", .CoinRush = true}, results.CoinRush, 1);
    if (wanted("league")) {
        add({.Name = "league", .League = true}, results.League, 1);
        for (const std::string& shape : ReplyShapes(ReplyKind::Ranking))
            add({.Name = "league", .League = true, .Shape = shape}, results.Rankings, 1);
    }
    if (wanted("handshake")) {
        for (const std::string& shape : ReplyShapes(ReplyKind::Handshake))
            add({.Name = "handshake",
                 .Level = shape == RefreshShape ? LeagueLevel : 1,
                 .Handshake = true,
                 .Shape = shape},
                results.Handshake, 1);
    }
    if (wanted("rewards"))
        add({.Name = "rewards", .Rewards = true}, results.Rewards, 1);
    if (wanted("saves") && frames > 0) {
        for (const int milliseconds : slowSyncs)
            add({.Name = "saves", .SlowSyncs = milliseconds}, results.Saves, 1);
    }

    try {
        results.Failed = PlayAll(work, jobs, verbose);
        if (wanted("window") && HasDisplay())
            results.Window.push_back(MeasureWindow(BesideThisProgram("velotrix-bare-window"), frames, firstSeed));
        else if (wanted("window"))
            std::cout << "No display, so no window: run under xvfb-run for the figures of the game in its window\n";
    } catch (const std::exception& failure) {
        std::cerr << "velotrix-bench: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
    std::cout << fmt::format("{} seeded matches of each kind, seeds {} to {}\n", matches, firstSeed,
                             firstSeed + static_cast<std::uint64_t>(matches) - 1);
    return PrintFigures(results, matches < FullRun, std::cout) ? EXIT_SUCCESS : EXIT_FAILURE;
}
