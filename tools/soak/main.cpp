// Long runs of the whole game, headless, through the driver's code; see docs/soak.md.
//
//     velotrix-soak finger --hours 24 --runs 48 --jobs 4
//     velotrix-soak kills --kills 500
//     velotrix-soak values
//     velotrix-soak matches --matches 200
//
// The exit status is 0 when nothing was found.

#include "Soak.h"

#include <CLI/CLI.hpp>

#include <iostream>

// Turns the command line into the settings of one of four long runs and starts that run, whose
// result becomes the exit status. Each subcommand fills a struct of its own, while the seed is one
// shared variable that is copied into all four structs once parsing is done. An exception from a
// run is printed to stderr and ends the program with a failure status.
int main(int argc, char** argv) {
    CLI::App parser("Plays Velotrix headless for a long time, looking for crashes, lost goods and leaks.");
    parser.set_version_flag("--version", "velotrix-soak " VELOTRIX_VERSION);
    // Exactly one subcommand must be given, which is what lets the last return below stand without
    // a test.
    parser.require_subcommand(1);
    std::uint64_t seed = 1;

    // The options write straight into these fields, so a field keeps its initial value when its
    // option is left out. The defaults in the help texts are typed by hand and have to follow
    // those initial values.
    Soak::FingerRun finger;
    CLI::App& fingerCommand = *parser.add_subcommand("finger", "A random finger, on both platforms, over seeds");
    fingerCommand.add_option("--hours", finger.GameHours, "Hours of game time in all (default: 0.1)")
        ->check(CLI::PositiveNumber);
    fingerCommand.add_option("--runs", finger.Runs, "Games, each with a seed of its own (default: 2)")
        ->check(CLI::PositiveNumber);
    fingerCommand.add_option("--jobs", finger.Jobs, "Games at once (default: 1)")->check(CLI::PositiveNumber);
    fingerCommand
        .add_option("--check", finger.CheckMinutes, "Game minutes between checks of the way back (default: 10)")
        ->check(CLI::PositiveNumber);

    Soak::KillRun kills;
    CLI::App& killCommand = *parser.add_subcommand("kills", "Kills the game at random moments and checks the profile");
    killCommand.add_option("--kills", kills.Kills, "Kills in all (default: 500)")->check(CLI::PositiveNumber);
    killCommand.add_option("--life", kills.LongestLife, "Most game seconds before a kill (default: 600)")
        ->check(CLI::PositiveNumber);

    Soak::ValueRun values;
    CLI::App& valueCommand =
        *parser.add_subcommand("values", "Each setting, stored value and backend reply replaced by bad values");
    // Zero is accepted here, unlike for the other numeric limits.
    valueCommand.add_option("--sample", values.Sample, "Only this many of them, chosen at random (default: all)")
        ->check(CLI::NonNegativeNumber);
    valueCommand.add_option("--jobs", values.Jobs, "Games at once (default: 1)")->check(CLI::PositiveNumber);

    Soak::MatchRun matches;
    CLI::App& matchCommand = *parser.add_subcommand("matches", "Many matches in one run, counting what stays behind");
    matchCommand.add_option("--matches", matches.Matches, "Matches (default: 200)")->check(CLI::PositiveNumber);
    matchCommand.add_option("--warm-up", matches.WarmUp, "Matches after which counts must be level (default: 5)")
        ->check(CLI::PositiveNumber);

    // The option belongs to each subcommand, not to the parser, so `kills --seed 7` works and
    // `--seed 7 kills` is refused.
    for (CLI::App* command : {&fingerCommand, &killCommand, &valueCommand, &matchCommand})
        command->add_option("--seed", seed, "The seed of the first game; the others count up (default: 1)");
    // Returns from main on a bad command line, and also after --help or --version, which CLI11
    // reports by the same route with status 0.
    CLI11_PARSE(parser, argc, argv);
    // Has to follow the parse: before it, seed is still 1 whatever the user typed.
    finger.Seed = kills.Seed = values.Seed = matches.Seed = seed;
    try {
        // A CLI::App converts to true when it was named on the command line.
        if (fingerCommand)
            return Soak::RandomFinger(finger);
        if (killCommand)
            return Soak::RandomKills(kills);
        if (valueCommand)
            return Soak::BadValues(values);
        return Soak::ManyMatches(matches);
    } catch (const std::exception& failure) {
        std::cerr << "velotrix-soak: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
