#pragma once

#include "Soak.h"

#include <deque>
#include <fstream>
#include <functional>

namespace Soak {

/// A finger that does whatever a player, the phone and the stand-ins could, at random, and writes each step down.
class Finger {
public:
    Finger(Playtest::Driver& driver, std::uint64_t seed, const std::filesystem::path& steps);

    /// Plays until `seconds` of game time have passed or the game has asked to quit, looking for the way back to a
    /// match every `checkSeconds`, and gives what went wrong, if anything.
    std::optional<std::string> Play(double seconds, double checkSeconds);

    int Commands = 0;
    int Checks = 0; ///< Ways back to a match found.

    /// The steps that led to the first exception that the game caught, which does not end the play; empty for none.
    std::string FirstCaught;

private:
    bool Run(const std::string& command);
    void Write(const std::string& line);
    std::string Point();
    std::string Target();
    std::string Pause();
    void Act();

    Playtest::Driver& _driver;
    Dice _dice;
    std::ofstream _steps;
    std::deque<std::string> _lastSteps;
    int _caught = 0;
    bool _online = true;
};

/// What a finger did over one or more games.
struct FingerTally {
    double GameSeconds = 0;
    int Commands = 0;
    int Checks = 0;
    int Quits = 0;  ///< Times that the player quit the game, which was then started again on the same profile.
    int Caught = 0; ///< Exceptions that the game caught.
    std::string FirstCaught;
};

/// Plays with a random finger for `seconds` of game time, starting the game again whenever the player quits it, and
/// gives what went wrong, if anything.
std::optional<std::string> PlayWithFinger(const GameSetup& setup, double seconds, double checkSeconds,
                                          FingerTally& tally, const std::function<void(Playtest::Driver&)>& begin = {});

} // namespace Soak
