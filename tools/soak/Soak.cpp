/*
 * Drives the game through text commands to a Playtest::Driver and judges progress by the JSON
 * answers. StartGame turns a GameSetup into command-line options, and the navigation functions
 * then repeat short rounds of looking and tapping until the menu, a match or its result shows.
 * Preferences go into the profile's database before the game starts. Since a crash or hang must
 * not end the tool, Fork runs work in a child process and Await or AwaitAny collects it under a
 * deadline. A child's memory is lost with it, so FindKeys gets its results back through a file in
 * the profile.
 */
#include "Soak.h"

#include "app/Options.h"
#include "data/PlayerData.h"
#include "data/config/RemoteVariable.h"
#include "engine/text/Localization.h"
#include "playtest/Driver.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <thread>

namespace Soak {

using namespace Engine;

namespace {

/// Back or Close pressed at most this many times on the way to the menu.
constexpr int WayBackSteps = 16;

/// The calendar of every run, so that a run repeats.
constexpr const char* Calendar = "2030-01-02T03:04:05Z";

/// The answers that put a question without a close button off, such as the push question and the tracking
/// pre-prompt: a player who only wants to play on takes them, and nothing is decided for good.
constexpr std::array<const char*, 2> LaterTerms = {"PushNotifications/Later", "IDFAAuthorization/Later"};

/// The tap on the answer that puts off the question on the screen, if one is.
std::optional<std::string> LaterTap(Playtest::Driver& driver) {
    // Widgets are matched by the text they show, so the terms are first translated in this
    // process, where the game also runs.
    std::vector<std::string> answers;
    for (const char* term : LaterTerms)
        answers.push_back(Localization::Translate(term));
    for (const Json& widget : driver.Execute("ui")["widgets"].Items()) {
        const std::string text = widget["text"].AsString().value_or("");
        if (widget["tappable"] == Json(true) && std::ranges::find(answers, text) != answers.end())
            return "tap " + Middle(widget);
    }
    return std::nullopt;
}

} // namespace

std::unique_ptr<Playtest::Driver> StartGame(const GameSetup& setup) {
    // The argument list holds bare pointers into these strings, so they are named locals that live
    // until the options are parsed; temporaries would leave the pointers dangling.
    const std::string profile = setup.Profile.string();
    const std::string seed = std::to_string(setup.Seed);
    const std::string settings = (setup.Profile / "settings.json").string();
    // The unnamed stream closes at the end of this statement, so the settings are fully written
    // before the game is given their path.
    std::ofstream(settings) << setup.Settings.ToText();
    std::vector<const char*> arguments = {"velotrix-soak",
                                          "--profile",
                                          profile.c_str(),
                                          "--seed",
                                          seed.c_str(),
                                          "--now",
                                          Calendar,
                                          "--settings",
                                          settings.c_str(),
                                          "--platform",
                                          setup.Ios ? "ios" : "android"};
    if (!setup.Backend.empty()) {
        arguments.push_back("--backend");
        arguments.push_back(setup.Backend.c_str());
    }
    const std::optional<App::Options> options =
        App::Options::Parse(App::Program::Driver, static_cast<int>(arguments.size()), arguments.data());
    // The arguments are all built above, so a failure to parse them is a mistake in this function
    // and not bad input; hence a logic_error.
    if (!options)
        throw std::logic_error("The options made here do not parse");
    return std::make_unique<Playtest::Driver>(*options);
}

Json Do(Playtest::Driver& driver, const std::string& command) {
    return driver.Execute(command);
}

bool Ok(const Json& answer) {
    return answer["ok"] == Json(true);
}

// An answer without a numeric time counts as 0, the same as a clock that has not started.
double GameSeconds(Playtest::Driver& driver) {
    return driver.Execute("status")["time"].AsDouble().value_or(0);
}

// Each round does one of three things: plays out a match under way, tries to start one from the
// menu, or takes one step back. `steps` receives the commands sent through `run`, with their
// outcome; the plain queries for the match and the open popup are not recorded.
std::optional<std::string> FindWayBack(Playtest::Driver& driver, std::vector<std::string>& steps) {
    const auto run = [&](const std::string& command) {
        const Json answer = driver.Execute(command);
        // A recorded step reads "tap Play -> ok", or has the driver's error in place of "ok", or
        // "?" when the answer gives no error text.
        steps.push_back(command + " -> " + (Ok(answer) ? "ok" : answer["error"].AsString().value_or("?")));
        return Ok(answer);
    };
    // The device as a player would hold it when looking for the menu.
    run("resume");
    run("focus on");
    for (int step = 0; step < WayBackSteps; ++step) {
        // A match already under way hides the menu, so it is played to its end first. That uses up
        // a round, and the next one looks for the menu.
        if (driver.Execute("match")["playing"] == Json(true)) {
            run("autoplay");
            continue;
        }
        if (run("until Play 2")) {
            if (run("tap Play") && run("kickoff"))
                return std::nullopt;
            // Out of energy, a player watches the video that refills it, with the connection back.
            if (driver.Execute("ui")["popup"].IsNull())
                run("tap AddEnergy");
            // Asked afresh, because the tap just above may have opened the popup since the last
            // look.
            if (driver.Execute("ui")["popup"] == Json("EnergyPopup")) {
                run("net on");
                run("service ads watch");
                if (run("until GetEnergy 5") && run("tap GetEnergy"))
                    run("wait 40");
                // With no video to be had, energy also comes back with time.
                if (!run("until Play 2")) {
                    // The popup stands over the play button, so it is closed before the wait; the
                    // next round then tries Play again.
                    run("tap Close");
                    run("wait 300");
                }
            }
            // Skips the step back, which would lead away from the menu that this round has already
            // found.
            continue;
        }
        StepBack(driver, run);
    }
    return fmt::format("no match could be started after {} presses of Close, Home, Later or back; {}", WayBackSteps,
                       Where(driver));
}

// The rectangle is read as left, top, width and height: [10, 20, 100, 50] gives "60 45", from 10 +
// 100 / 2 and 20 + 50 / 2. Fewer than four entries throw from at(), while an entry that is not a
// number counts as 0.
std::string Middle(const Json& widget) {
    const Json& rect = widget["rect"];
    const auto at = [&](size_t index) { return rect.Items().at(index).AsDouble().value_or(0); };
    return fmt::format("{:.0f} {:.0f}", at(0) + at(2) / 2, at(1) + at(3) / 2);
}

// The order matters: each way is tried only when the ones before it failed, so one call makes at
// most one successful move before `back`. `back` comes last and its outcome is not looked at; the
// callers find out by looking for the menu again.
void StepBack(Playtest::Driver& driver, const std::function<bool(const std::string&)>& run) {
    if (run("tap Close") || run("tap Home"))
        return;
    if (const std::optional<std::string> later = LaterTap(driver); later && run(*later))
        return;
    run("back");
}

std::filesystem::path MakeFolder(const std::string& prefix) {
    // mkdtemp overwrites the six X's in place with a unique ending, so it needs a writable string,
    // which then holds the real name.
    std::string folder = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (!mkdtemp(folder.data()))
        throw std::runtime_error("cannot make a folder in " + std::filesystem::temp_directory_path().string());
    return folder;
}

// Builds one script and runs it in a single call. Rows with the same key are replaced and others
// stay. {"Level", "5"} becomes INSERT OR REPLACE INTO preferences VALUES('Level', 5);
void WritePreferences(const std::filesystem::path& profile, const std::map<std::string, std::string>& rows) {
    sqlite3* database = nullptr;
    const std::string path = (profile / "preferences.sqlite").string();
    if (sqlite3_open(path.c_str(), &database) != SQLITE_OK)
        throw std::runtime_error("cannot write " + path);
    std::string sql = "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value);";
    for (const auto& [key, value] : rows) {
        // %Q quotes the key and doubles the quotes inside it. The value is appended untouched, so
        // that NULL, a number or X'00FF' keeps its SQL type; a caller storing text must therefore
        // bring its own quotes.
        char* row = sqlite3_mprintf("INSERT OR REPLACE INTO preferences VALUES(%Q, ", key.c_str());
        sql += row;
        sql += value + ");";
        sqlite3_free(row);
    }
    // The script opens no transaction, so when a statement fails, the rows before it stay written
    // and those after it are not run.
    const int result = sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr);
    // Closed before the result is tested, so that the throw below does not leave the connection
    // open.
    sqlite3_close(database);
    if (result != SQLITE_OK)
        throw std::runtime_error("cannot write " + path);
}

std::map<std::string, std::string> ReadPreferences(const std::filesystem::path& profile) {
    std::map<std::string, std::string> rows;
    const std::filesystem::path path = profile / "preferences.sqlite";
    // sqlite3_open may create a database that is missing, so a profile without one is answered
    // before it is opened.
    if (!std::filesystem::exists(path))
        return rows;
    sqlite3* database = nullptr;
    if (sqlite3_open(path.string().c_str(), &database) != SQLITE_OK)
        throw std::runtime_error("cannot read " + path.string());
    sqlite3_stmt* statement = nullptr;
    // quote() turns each value into a literal, such as 'abc', 5 or NULL, so the map can go
    // straight back into WritePreferences. When the query cannot be prepared, as with no such
    // table, the map stays empty.
    if (sqlite3_prepare_v2(database, "SELECT key, quote(value) FROM preferences", -1, &statement, nullptr) ==
        SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            // Assigning to strings copies the text at once, because SQLite's pointers hold only
            // until the next step.
            rows[reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))] =
                reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
        }
    }
    // The statement must go before its connection, which sqlite3_close refuses to close while a
    // statement is open. Finalizing a null statement does nothing.
    sqlite3_finalize(statement);
    sqlite3_close(database);
    return rows;
}

std::map<std::string, std::string> ReadyPlayer(int level) {
    // Shown the upgrade screens, whose tutorials would otherwise stand before the play button.
    return {
        {"Level", std::to_string(level)},
        {"CompletedTutorials", R"('{"_list":["ClickUpgradesButton","BuyShootingUpgrade","NewUpgradeSystemSpeed"]}')"}};
}

pid_t Fork(const std::function<int()>& work, const std::filesystem::path& errors) {
    // Text still in the buffers would be copied into the child and printed twice, once by each
    // process.
    std::cout << std::flush;
    std::cerr << std::flush;
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("cannot start a game");
    // The parent leaves here; everything below runs in the child and ends in _Exit, so the child
    // never returns into the caller's code.
    if (child != 0)
        return child;
    if (!errors.empty()) {
        // Replacing the descriptor itself also catches what libraries write to standard error, not
        // only std::cerr. O_TRUNC drops the text of an earlier child.
        const int file = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(file, STDERR_FILENO);
        close(file);
    }
    // Failure stands until `work` returns, so an exception caught below ends the child with it.
    // The "soak: " prefix is what Try in Values.cpp searches for to pick the message out of the
    // log.
    int status = EXIT_FAILURE;
    try {
        status = work();
    } catch (const std::exception& failure) {
        std::cerr << "soak: " << failure.what() << '\n';
    }
    // _Exit runs no static destructors or atexit handlers, so the streams have to be flushed by
    // hand.
    std::cout << std::flush;
    std::cerr << std::flush;
    // Nothing is torn down: the parent's state is not the child's to end.
    std::_Exit(status);
}

Ending Await(pid_t child, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int status = 0;
    bool finished = true;
    // With WNOHANG, waitpid gives 0 as long as the child runs, so the loop polls every 5 ms and
    // can notice the deadline in between.
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            // The killed child is still waited for, which keeps it from staying behind as a zombie
            // and fills in `status`.
            waitpid(child, &status, 0);
            finished = false;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // A child ended by SIGKILL, signal 9, gives 137, as a shell would report it. `Finished` tells
    // a kill made here from one that came from elsewhere.
    return {finished, WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status)};
}

// Asks after each listed child by its own id, so other children of the process are left alone. The
// child returned has been reaped, so the caller must take it out of the map before the next call.
// The map must not be empty, or the loop has nothing that could end it.
std::pair<pid_t, Ending> AwaitAny(const std::map<pid_t, std::chrono::steady_clock::time_point>& deadlines) {
    for (;;) {
        for (const auto& [child, deadline] : deadlines) {
            int status = 0;
            if (waitpid(child, &status, WNOHANG) == child)
                return {child, {true, WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status)}};
            if (std::chrono::steady_clock::now() > deadline) {
                kill(child, SIGKILL);
                waitpid(child, &status, 0);
                return {child, {false, 128 + SIGKILL}};
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// Plays in a child and reads the findings back from keys.json, so the game's state stays out of
// this process.
Keys FindKeys(const std::filesystem::path& scratch) {
    const std::filesystem::path profile = scratch / "keys";
    std::filesystem::create_directories(profile);
    WritePreferences(profile, ReadyPlayer(3));
    const pid_t child = Fork(
        [&] {
            const std::unique_ptr<Playtest::Driver> driver = StartGame({.Profile = profile});
            // A match and the screens after it bring the rest of the game's settings into use.
            for (const char* command : {"until Play 60", "tap Play", "autoplay", "wait 5"})
                Do(*driver, command);
            Json remote = Json::Object();
            for (const auto& [key, kind] : Orvanta::FollowedRemoteKeys())
                remote.Set(key, kind);
            Json stored = Json::Array();
            for (const auto& [key, stat] : Game::PlayerData::Stats())
                stored.Add(key);
            std::ofstream(profile / "keys.json") << Json::Object({{"remote", remote}, {"stored", stored}}).ToText();
            return EXIT_SUCCESS;
        },
        profile / "errors.txt");
    // How the child ended is not looked at: if it crashed, hung or threw before writing keys.json,
    // the lists stay empty and the check below throws with the child's error text.
    Await(child, 300);
    Keys keys;
    if (const std::optional<Json> read = Json::Parse(ReadText(profile / "keys.json"))) {
        for (const auto& [key, kind] : (*read)["remote"].Members())
            keys.Remote[key] = kind.AsString().value_or("text");
        for (const Json& key : (*read)["stored"].Items())
            keys.Stored.push_back(key.AsString().value_or(""));
    }
    if (keys.Remote.empty() || keys.Stored.empty())
        throw std::runtime_error("the game did not say what it reads: " + ReadText(profile / "errors.txt"));
    return keys;
}

std::string Where(Playtest::Driver& driver) {
    const Json ui = driver.Execute("ui");
    std::string tappable;
    for (const Json& widget : ui["widgets"].Items()) {
        if (widget["tappable"] == Json(true))
            tappable += " " + widget["name"].AsString().value_or("?");
    }
    // Names are written as JSON, so a view that is not open, given as null, reads differently from
    // one with an empty name.
    return fmt::format("panel {}, popup {}, overlay {}, tappable:{}", ui["panel"].ToText(), ui["popup"].ToText(),
                       ui["overlay"].ToText(), tappable);
}

bool ReachMenu(Playtest::Driver& driver) {
    const auto run = [&](const std::string& command) { return Ok(driver.Execute(command)); };
    for (int step = 0; step < WayBackSteps; ++step) {
        // Looks before stepping, so a menu that already shows is left untouched.
        if (run("until Play 2"))
            return true;
        StepBack(driver, run);
    }
    return false;
}

std::optional<std::string> PlayThrough(Playtest::Driver& driver) {
    // What the menu opens over the play button, such as a finished quest, is closed like any other view.
    bool started = false;
    // A view may open over the play button between finding it and tapping it. The tap or the
    // kickoff then fails, and the next attempt clears the way through ReachMenu again.
    for (int attempt = 0; attempt < 4 && !started; ++attempt) {
        if (!ReachMenu(driver))
            return "the menu did not come up; " + Where(driver);
        started = Ok(driver.Execute("tap Play")) && Ok(driver.Execute("kickoff"));
    }
    if (!started)
        return "no match began; " + Where(driver);
    if (const Json played = driver.Execute("autoplay"); !Ok(played))
        return "the match was not played: " + played["error"].AsString().value_or("?") + "; " + Where(driver);
    // The result comes after whatever the match opened on its way, such as a finished quest.
    bool result = false;
    for (int step = 0; step < WayBackSteps && !result; ++step) {
        result = Ok(driver.Execute("until GameOverPanel 5"));
        // Once the result shows, nothing more is pressed here, so it is not dismissed before it
        // has been noted. `back` is sent only when there was no Close to tap.
        if (!result && !Ok(driver.Execute("tap Close")))
            driver.Execute("back");
    }
    if (!result)
        return "the match did not end with its result; " + Where(driver);
    // Leaving the result panel is part of the test: the run passes only when Play can be reached
    // again.
    if (!ReachMenu(driver))
        return "the menu did not come back after the match; " + Where(driver);
    return std::nullopt;
}

} // namespace Soak
