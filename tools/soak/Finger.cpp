/*
 * Plays the game with seeded random commands and records each step. PlayWithFinger starts a game
 * and lends its driver to a Finger, whose Play alternates Act, one random gesture at a time, with
 * a regular search for the way back to a match. Gestures reach the driver through Run, which
 * passes the command on to Write; there the step file, the recent history and the watch for caught
 * exceptions meet. One dice feeds the choices of a finger, so an added or removed roll shifts the
 * later ones.
 */
#include "Finger.h"

#include "app/Process.h"
#include "engine/core/Log.h"
#include "playtest/Driver.h"

#include <fmt/core.h>

namespace Soak {

using namespace Engine;

namespace {

/// Steps kept for the report of a caught exception.
constexpr size_t KeptSteps = 30;

/// The screen of the driver, in pixels.
constexpr int ScreenWidth = 540;
constexpr int ScreenHeight = 960;

} // namespace

// Opened for appending, so that games started again on one profile continue the same step file.
Finger::Finger(Playtest::Driver& driver, std::uint64_t seed, const std::filesystem::path& steps)
    : _driver(driver), _dice(seed), _steps(steps, std::ios::app) {}

std::optional<std::string> Finger::Play(double seconds, double checkSeconds) {
    // Whatever opens over the menu at the start is the finger's to deal with.
    Run("until Play 60");
    double nextCheck = GameSeconds(_driver) + checkSeconds;
    for (double now = 0; (now = GameSeconds(_driver)) < seconds && !App::Process::IsAskedToQuit();) {
        Act();
        if (now >= nextCheck) {
            // Counted from this check and not from the time it was due, so a long gesture that
            // overruns brings one check and no burst of them.
            nextCheck = now + checkSeconds;
            std::vector<std::string> way;
            const std::optional<std::string> lost = FindWayBack(_driver, way);
            for (const std::string& step : way)
                Write("  " + step);
            // A game that is quitting need not show a way back, so this is no fault then; the
            // loop's condition ends the play next.
            if (lost && !App::Process::IsAskedToQuit())
                return lost;
            ++Checks;
        }
    }
    return std::nullopt;
}

bool Finger::Run(const std::string& command) {
    ++Commands;
    const Json answer = Do(_driver, command);
    Write(command + (Ok(answer) ? "" : " -> " + answer["error"].AsString().value_or("?")));
    return Ok(answer);
}

void Finger::Write(const std::string& line) {
    // Flushed line by line, so the file still ends with the latest step when the process is
    // killed.
    _steps << line << '\n' << std::flush;
    _lastSteps.push_back(line);
    if (_lastSteps.size() > KeptSteps)
        _lastSteps.pop_front();
    if (Log::CaughtCount() == _caught)
        return;
    _caught = Log::CaughtCount();
    _steps << "!! the game caught an exception\n" << std::flush;
    if (FirstCaught.empty()) {
        for (const std::string& step : _lastSteps)
            FirstCaught += "    " + step + '\n';
    }
}

std::string Finger::Point() {
    return fmt::format("{} {}", _dice.Below(ScreenWidth), _dice.Below(ScreenHeight));
}

/// The middle of a widget that can be tapped now, or a random point when there is none.
std::string Finger::Target() {
    std::vector<Json> widgets;
    for (const Json& widget : Do(_driver, "ui")["widgets"].Items()) {
        if (widget["tappable"] == Json(true))
            widgets.push_back(widget);
    }
    if (widgets.empty())
        return Point();
    return Middle(_dice.Pick(widgets));
}

std::string Finger::Pause() {
    return fmt::format("{:.2f}", _dice.Between(0.05, 3));
}

void Finger::Act() {
    // The bounds are cumulative: a roll of 43 falls between 40 and 45, the double tap, which so
    // has 6 chances in 100.
    const int roll = _dice.Below(100);
    if (roll < 34) {
        Run("tap " + Target());
    } else if (roll < 40) {
        Run("tap " + Point());
    } else if (roll < 46) {
        // Kept for both taps, since a second call could pick another widget.
        const std::string target = Target();
        Run("tap " + target);
        Run("wait 0.1");
        Run("tap " + target);
    } else if (roll < 56) {
        Run("down " + Point());
        // One to eight moves. The results of Run are ignored here, so a refused move still leads
        // on to the closing "up".
        for (int move = _dice.Below(8) + 1; move > 0; --move) {
            Run("move " + Point());
            Run(fmt::format("wait {:.2f}", _dice.Between(0.02, 0.5)));
        }
        Run("up");
    } else if (roll < 62) {
        Run("back");
    } else if (roll < 65) {
        Run("pause");
        Run("wait " + Pause());
        Run("resume");
    } else if (roll < 68) {
        Run("focus off");
        Run("wait " + Pause());
        Run("focus on");
    } else if (roll < 71) {
        _online = !_online;
        Run(_online ? "net on" : "net off");
    } else if (roll < 75) {
        Run("service ads " + _dice.Pick<std::string>({"watch", "skip", "nofill", "silent"}));
    } else if (roll < 79) {
        Run("service store " + _dice.Pick<std::string>({"buy", "cancel", "fail", "defer"}));
    } else if (roll < 80) {
        Run("push open");
    } else if (roll < 83) {
        Run("autoplay 30");
    } else {
        Run(fmt::format("wait {:.2f}", _dice.Between(0.1, 6)));
    }
}

std::optional<std::string> PlayWithFinger(const GameSetup& setup, double seconds, double checkSeconds,
                                          FingerTally& tally, const std::function<void(Playtest::Driver&)>& begin) {
    std::uint64_t game = 0;
    while (tally.GameSeconds < seconds) {
        std::unique_ptr<Playtest::Driver> driver = StartGame(setup);
        if (begin)
            begin(*driver);
        Finger finger(*driver, setup.Seed * 1000 + game++, setup.Profile / "steps.txt");
        // Only the time still missing is played: with 3600 asked and 1000 already tallied, this
        // game gets 2600.
        std::optional<std::string> fault = finger.Play(seconds - tally.GameSeconds, checkSeconds);
        tally.GameSeconds += GameSeconds(*driver);
        tally.Commands += finger.Commands;
        tally.Checks += finger.Checks;
        if (tally.FirstCaught.empty())
            tally.FirstCaught = finger.FirstCaught;
        // Set and not added, as the log's count is not that of one finger.
        tally.Caught = Log::CaughtCount();
        if (fault)
            return fault;
        if (!App::Process::IsAskedToQuit())
            break;
        ++tally.Quits;
        // The player left the game; it is started again, as a player would, on the same profile.
        driver.reset();
    }
    return std::nullopt;
}

} // namespace Soak
