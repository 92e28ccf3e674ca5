/*
 * Turns a command line into Options, for the player's game and for the driver. Parse sets
 * defaults, registers the options and then lets CLI11 run the converters, which write straight
 * into the result. A converter that refuses its text throws std::runtime_error with the option's
 * name, and that passes through Parse to the caller, as do CLI11's own errors. An empty result
 * means that help or the version was asked for and has been printed.
 */
#include "app/Options.h"

#include "engine/core/Text.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <random>

namespace App {

using namespace Engine;

namespace {

constexpr int MinSide = 64;
constexpr int MaxSide = 8192;

/// Remote settings are a few kilobytes; the local backend serves them inside a reply of bounded size.
constexpr std::streamsize MaxSettingsBytes = std::streamsize{1} << 20;

/// The years whose dates the game can write everywhere: the backend counts time from 1970, and the game looks a
/// season and more ahead of the calendar.
constexpr int FirstYear = 1970;
constexpr int LastYear = 9998;

Json ReadSettings(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // Opening a directory can succeed on Linux and fail at the first read, so it is refused here.
    if (!file || std::filesystem::is_directory(path))
        throw std::runtime_error("--settings: cannot read " + path);
    // One byte more than allowed is asked for, which tells a file at the limit from one beyond it
    // without reading the rest: 1048576 bytes pass, 1048577 do not.
    std::string text(static_cast<size_t>(MaxSettingsBytes) + 1, '\0');
    file.read(text.data(), MaxSettingsBytes + 1);
    // A file shorter than the buffer sets the end and fail flags, which is the usual case; bad()
    // singles out a real read error.
    if (file.bad())
        throw std::runtime_error("--settings: cannot read " + path);
    if (file.gcount() > MaxSettingsBytes)
        throw std::runtime_error(fmt::format("--settings: {} is longer than {} bytes", path, MaxSettingsBytes));
    text.resize(static_cast<size_t>(file.gcount()));
    const std::optional<Json> settings = Json::Parse(text);
    if (!settings || !settings->IsObject())
        throw std::runtime_error("--settings: " + path + " does not hold a JSON object");
    return *settings;
}

IVec2 ParseSize(const std::string& text) {
    const std::vector<std::string> sides = Text::Split(text, 'x');
    // Text that is not a number becomes 0 and falls below MinSide. "540" alone gives 540 for both
    // sides, which is why the parts are counted too.
    const IVec2 size(Text::ParseInt(sides.front()).value_or(0), Text::ParseInt(sides.back()).value_or(0));
    // The clamp leaves the size unchanged just when both sides are in range, ends included: 8192
    // passes, 8193 comes back as 8192 and is refused.
    if (sides.size() != 2 || size != glm::clamp(size, MinSide, MaxSide))
        throw std::runtime_error(fmt::format("--size: {} is not WxH with sides from {} to {}", text, MinSide, MaxSide));
    return size;
}

std::uint64_t ParseSeed(const std::string& text) {
    const std::optional<std::int64_t> seed = Text::ParseLong(text);
    if (!seed)
        throw std::runtime_error("--seed: " + text + " is not a whole number");
    // A negative seed is allowed and wraps: -1 becomes 18446744073709551615.
    return static_cast<std::uint64_t>(*seed);
}

DateTime ParseNow(const std::string& text) {
    const std::optional<DateTime> now = DateTime::ParseIso(text);
    if (!now)
        throw std::runtime_error("--now: " + text + " is not a time like 2030-01-02T03:04:05Z");
    if (const int year = now->Split().Year; year < FirstYear || year > LastYear)
        throw std::runtime_error(fmt::format("--now: {} is outside the years {} to {}, which the game's dates hold",
                                             text, FirstYear, LastYear));
    return *now;
}

DevicePlatform ParsePlatform(const std::string& text) {
    if (text != "android" && text != "ios")
        throw std::runtime_error("--platform: " + text + " is neither android nor ios");
    return text == "ios" ? DevicePlatform::Ios : DevicePlatform::Android;
}

/// Adds an option whose text `parse` turns into `target`.
template <class Target, class Parser>
void AddOption(CLI::App& parser, const std::string& name, const std::string& placeholder, Target& target, Parser parse,
               const std::string& description) {
    // Runs during parser.parse, so the target must still be alive then; it is held by reference,
    // the converter by copy.
    const auto store = [&target, parse](const std::string& text) { target = parse(text); };
    parser.add_option_function<std::string>(name, store, description)->type_name(placeholder);
}

DateTime SystemNow() {
    return DateTime::UnixEpoch() + TimeSpan::FromSeconds(static_cast<double>(std::time(nullptr)));
}

} // namespace

std::optional<Options> Options::Parse(Program program, int argc, const char* const* argv) {
    Options options;
    options.Runner = program;
    options.Seed = std::random_device()();

    CLI::App parser(program == Program::Game ? "Velotrix: five-a-side football for one finger."
                                             : "Plays Velotrix by commands from standard input; see docs/playtest.md.");
    parser.set_version_flag("--version", program == Program::Game ? "Velotrix " VELOTRIX_VERSION
                                                                  : "velotrix-playtest " VELOTRIX_VERSION);
    AddOption(parser, "--profile", "DIR", options.Profile, std::identity(),
              "Where saves, caches and the journal live (default: your data folder)");
    AddOption(parser, "--backend", "URL", options.Backend, std::identity(),
              "The backend's base address (default: the local backend)");
    AddOption(parser, "--settings", "FILE", options.RemoteSettings, ReadSettings,
              "A JSON object of remote settings for the local backend to serve");
    parser.add_flag("--offline", options.Offline, "Start with no connection");
    AddOption(parser, "--platform", "android|ios", options.Platform, ParsePlatform,
              "Which phone the game takes itself to be (default: android)");
    AddOption(parser, "--size", "WxH", options.Size, ParseSize,
              "The window's size, shrunk to fit the screen (default: 540x960)");
    AddOption(parser, "--seed", "N", options.Seed, ParseSeed, "The seed of the random generator (default: random)");
    parser.add_flag("--verbose", options.Verbose, "Turn the loggers on");
    if (program == Program::Driver) {
        // Set before parsing, so that --now can replace it. The player's game does not register
        // these two options and refuses them; its CalendarStart keeps the default.
        options.CalendarStart = SystemNow();
        AddOption(parser, "--now", "TIME", options.CalendarStart, ParseNow,
                  "Where the calendar starts, like 2030-01-02T03:04:05Z (default: now)");
        parser.add_flag("--audible", options.Audible,
                        "Play the sound on the audio device, and keep the clock to real time to match");
    }

    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // CLI11 throws Success for --help and --version, and exit prints the text that was asked
        // for.
        parser.exit(request);
        return std::nullopt;
    }
    return options;
}

} // namespace App
