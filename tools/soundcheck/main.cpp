// Records what a player hears of a menu, a whole match and its result, through SDL's disk audio driver, and
// measures it: loudness by the second, clipped samples, silent stretches, and the sound groups that played. It also
// draws the mix's spectrogram. See docs/soundcheck.md.
//
//     velotrix-soundcheck                        writes into build/soundcheck/
//     velotrix-soundcheck --output DIR --seed 7

#include "app/Options.h"
#include "content/sounds/Sounds.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Json.h"
#include "engine/render/Bitmap.h"
#include "playtest/Driver.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <cmath>
#include <complex>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

namespace {

using namespace Engine;
namespace fs = std::filesystem;

constexpr double Rate = AudioClip::SampleRate;
constexpr float SilentDecibels = -60;   ///< Below this over a window, nothing is heard.
constexpr double SilenceWindow = 0.05;  ///< Seconds.
constexpr double ShortestSilence = 0.5; ///< Seconds; shorter gaps are pauses between sounds.
constexpr float ClippedLevel = 0.999f;  ///< A sample at full scale.
constexpr int SpectrumSize = 2048;      ///< Samples to each column's transform.
constexpr double ColumnSeconds = 0.1;   ///< Of the spectrogram.
constexpr int SpectrumRows = 320;
constexpr int LoudnessRows = 100;
constexpr float LowestHertz = 30, HighestHertz = 20000;
constexpr float FloorDecibels = -100;

/// Kick-offs to play at most before the match must have ended.
constexpr int MostPhases = 12;

float Decibels(double level) {
    return level > 0 ? static_cast<float>(20 * std::log10(level)) : FloorDecibels;
}

/// Interleaved stereo floats, as the mixer writes them.
std::vector<float> ReadMix(const fs::path& file) {
    std::ifstream input(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(input)), std::istreambuf_iterator<char>());
    std::vector<float> samples(bytes.size() / sizeof(float) / 2 * 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

/// RMS of both channels over frames [first, first + count).
double RootMeanSquare(const std::vector<float>& mix, std::size_t first, std::size_t count) {
    double sum = 0;
    const std::size_t end = std::min(mix.size() / 2, first + count);
    for (std::size_t frame = first; frame < end; ++frame)
        sum += mix[2 * frame] * mix[2 * frame] + mix[2 * frame + 1] * mix[2 * frame + 1];
    return end > first ? std::sqrt(sum / static_cast<double>(2 * (end - first))) : 0;
}

void Transform(std::vector<std::complex<float>>& values) {
    const std::size_t size = values.size();
    for (std::size_t i = 1, j = 0; i < size; ++i) {
        std::size_t bit = size >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(values[i], values[j]);
    }
    for (std::size_t length = 2; length <= size; length <<= 1) {
        const std::complex<float> turn = std::polar(1.0f, -2 * static_cast<float>(M_PI) / static_cast<float>(length));
        for (std::size_t start = 0; start < size; start += length) {
            std::complex<float> factor = 1;
            for (std::size_t k = 0; k < length / 2; ++k, factor *= turn) {
                const std::complex<float> even = values[start + k], odd = values[start + k + length / 2] * factor;
                values[start + k] = even + odd;
                values[start + k + length / 2] = even - odd;
            }
        }
    }
}

std::uint32_t Heat(float share) {
    share = std::clamp(share, 0.0f, 1.0f);
    const auto channel = [](float value) { return static_cast<std::uint32_t>(std::clamp(value, 0.0f, 1.0f) * 255); };
    const float red = share * 2.2f - 0.9f, green = share * 2.0f - 1.0f,
                blue = share < 0.45f ? share * 2.2f : 1.8f - share * 2;
    return 0xff000000u | channel(red) << 16 | channel(green) << 8 | channel(std::max(blue, share * 3 - 2.0f));
}

/// Frequency from low to high going up, time to the right; below it the loudness of each column, with lines at 0 and
/// at the silence level. Grey lines mark every ten seconds.
void DrawSpectrogram(const std::vector<float>& mix, const fs::path& file) {
    const auto frames = mix.size() / 2;
    const auto hop = static_cast<std::size_t>(ColumnSeconds * Rate);
    const int columns = static_cast<int>(frames / hop);
    Bitmap picture(std::max(columns, 1), SpectrumRows + LoudnessRows);
    std::ranges::fill(picture.Pixels, 0xff101018u);
    const auto pixel = [&picture](int row, int column) -> std::uint32_t& {
        return picture.Pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(picture.Width) +
                              static_cast<std::size_t>(column)];
    };
    std::vector<std::complex<float>> values(SpectrumSize);
    for (int column = 0; column < columns; ++column) {
        const std::size_t centre = static_cast<std::size_t>(column) * hop + hop / 2;
        for (int i = 0; i < SpectrumSize; ++i) {
            const auto frame = static_cast<std::ptrdiff_t>(centre) - SpectrumSize / 2 + i;
            const float window =
                0.5f - 0.5f * std::cos(2 * static_cast<float>(M_PI) * static_cast<float>(i) / SpectrumSize);
            const bool inside = frame >= 0 && static_cast<std::size_t>(frame) < frames;
            values[static_cast<std::size_t>(i)] =
                inside ? window * 0.5f *
                             (mix[2 * static_cast<std::size_t>(frame)] + mix[2 * static_cast<std::size_t>(frame) + 1])
                       : 0.0f;
        }
        Transform(values);
        for (int row = 0; row < SpectrumRows; ++row) {
            const float share = static_cast<float>(SpectrumRows - 1 - row) / (SpectrumRows - 1);
            const float hertz = LowestHertz * std::pow(HighestHertz / LowestHertz, share);
            const auto bin =
                std::min<std::size_t>(static_cast<std::size_t>(hertz / Rate * SpectrumSize), SpectrumSize / 2);
            const float level = std::abs(values[bin]) * 4 / SpectrumSize; // A full-scale sine reads as 0 dB.
            pixel(row, column) = Heat((Decibels(level) - FloorDecibels) / -FloorDecibels);
        }
        const float loudness = Decibels(RootMeanSquare(mix, static_cast<std::size_t>(column) * hop, hop));
        const int height = static_cast<int>((loudness - FloorDecibels) / -FloorDecibels * (LoudnessRows - 1));
        for (int row = 0; row < height; ++row)
            pixel(SpectrumRows + LoudnessRows - 1 - row, column) =
                loudness < SilentDecibels ? 0xff803030u : 0xff40a0f0u;
        if (column % static_cast<int>(10 / ColumnSeconds) == 0)
            for (int row = 0; row < SpectrumRows + LoudnessRows; row += 2)
                pixel(row, column) = 0xff909090u;
    }
    for (const float level : {0.0f, SilentDecibels}) {
        const int row = SpectrumRows + LoudnessRows - 1 -
                        static_cast<int>((level - FloorDecibels) / -FloorDecibels * (LoudnessRows - 1));
        for (int column = 0; column < picture.Width; column += 3)
            pixel(row, column) = 0xffffffffu;
    }
    picture.SavePng(file);
}

struct Play {
    double Time; ///< Seconds into the mix.
    std::string Group;
    bool Audible;
};

/// What makes a mix unsound: samples at full scale, and sounds that should have been heard in a silent stretch.
struct Faults {
    std::size_t Clipped = 0;
    std::vector<std::string> PlayedIntoSilence; ///< "BallTap at 63.9 s".

    bool None() const { return Clipped == 0 && PlayedIntoSilence.empty(); }
};

/// Prints the figures, and gives what is wrong with the mix.
Faults Report(const std::vector<float>& mix, const std::vector<Play>& plays, std::ostream& out) {
    const std::size_t frames = mix.size() / 2;
    out << fmt::format("Length {:.1f} s\n\nSecond  peak dBFS  RMS dBFS\n", static_cast<double>(frames) / Rate);
    float peak = 0;
    std::size_t clipped = 0;
    for (std::size_t second = 0; second * static_cast<std::size_t>(Rate) < frames; ++second) {
        const std::size_t first = second * static_cast<std::size_t>(Rate);
        float secondPeak = 0;
        for (std::size_t i = 2 * first; i < std::min(mix.size(), 2 * (first + static_cast<std::size_t>(Rate))); ++i) {
            secondPeak = std::max(secondPeak, std::abs(mix[i]));
            clipped += std::abs(mix[i]) >= ClippedLevel ? 1 : 0;
        }
        peak = std::max(peak, secondPeak);
        out << fmt::format("{:6}  {:9.1f}  {:8.1f}\n", second, Decibels(secondPeak),
                           Decibels(RootMeanSquare(mix, first, static_cast<std::size_t>(Rate))));
    }
    out << fmt::format("\nPeak {:.1f} dBFS ({:.3f}), clipped samples {}\n", Decibels(peak), peak, clipped);

    const auto window = static_cast<std::size_t>(SilenceWindow * Rate);
    std::vector<std::pair<double, double>> silences;
    for (std::size_t first = 0; first < frames; first += window) {
        if (Decibels(RootMeanSquare(mix, first, window)) >= SilentDecibels)
            continue;
        const double start = static_cast<double>(first) / Rate, end = static_cast<double>(first + window) / Rate;
        if (!silences.empty() && std::abs(silences.back().second - start) < 1e-6)
            silences.back().second = end;
        else
            silences.emplace_back(start, end);
    }
    std::erase_if(silences, [](const auto& stretch) { return stretch.second - stretch.first < ShortestSilence; });
    out << fmt::format("\nSilent stretches (under {} dBFS for {} s or more):\n", SilentDecibels, ShortestSilence);
    Faults faults{.Clipped = clipped};
    for (const auto& [start, end] : silences) {
        std::map<std::string, double> unheard; // Each group at its first play in the stretch.
        for (const Play& play : plays) {
            // A sound should be heard from about where it starts, give or take the mixer's buffers.
            if (play.Audible && play.Time > start + 0.2 && play.Time < end - 0.2)
                unheard.emplace(play.Group, play.Time);
        }
        std::string names;
        for (const auto& [name, time] : unheard) {
            names += " " + name;
            faults.PlayedIntoSilence.push_back(fmt::format("{} at {:.1f} s", name, time));
        }
        out << fmt::format("  {:7.2f} to {:7.2f} s{}\n", start, end, names.empty() ? "" : ", yet played:" + names);
    }

    std::map<std::string, std::pair<int, int>> counts; // Audible, muted.
    for (const Play& play : plays)
        ++(play.Audible ? counts[play.Group].first : counts[play.Group].second);
    out << "\nGroup                 heard  muted\n";
    for (const auto& [name, count] : counts)
        out << fmt::format("  {:20} {:5}  {:5}\n", name, count.first, count.second);
    std::string unplayed;
    for (const auto& groups : {Game::Sounds::MenuSounds(), Game::Sounds::MatchSounds()})
        for (const SoundGroup& group : groups)
            if (!counts.contains(group.Name))
                unplayed += " " + group.Name;
    out << "Not played in this run:" << (unplayed.empty() ? " none" : unplayed) << "\n";
    return faults;
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : ", ") + part;
    return text;
}

/// The run left its script: which step, and what the game showed then.
class OffTheScript : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace

int main(int argc, char** argv) {
    CLI::App parser("Records and measures what a player hears of a match; see docs/soundcheck.md.");
    parser.set_version_flag("--version", "velotrix-soundcheck " VELOTRIX_VERSION);
    fs::path output = "build/soundcheck";
    std::uint64_t seed = 1;
    parser.add_option("--output", output, "The folder for the recording, the figures and the spectrogram");
    parser.add_option("--seed", seed, "The seed of the run");
    CLI11_PARSE(parser, argc, argv);

    fs::remove_all(output);
    fs::create_directories(output / "profile");
    const fs::path mixFile = fs::absolute(output / "mix.f32");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", mixFile.c_str(), 1);

    const std::string profile = (output / "profile").string(), seedText = std::to_string(seed);
    const std::array<const char*, 8> arguments = {
        "velotrix-soundcheck", "--profile", profile.c_str(),        "--seed",
        seedText.c_str(),      "--now",     "2030-01-02T03:04:05Z", "--audible"};
    const std::optional<App::Options> options =
        App::Options::Parse(App::Program::Driver, static_cast<int>(arguments.size()), arguments.data());
    try {
        auto driver = std::make_unique<Playtest::Driver>(*options);
        // Each sound is placed where the mix has got to when it is played: the device writes at its own pace, which
        // a busy machine slows, so neither the game's clock nor the wall's keeps step with the recording.
        std::vector<Play> plays;
        const auto note = [&](const std::string& group, bool audible) {
            std::error_code unknown;
            const auto bytes = fs::file_size(mixFile, unknown);
            plays.push_back({unknown ? 0.0 : static_cast<double>(bytes) / (2 * sizeof(float)) / Rate, group, audible});
        };
        Audio::Instance().GroupPlayed.Subscribe(note);
        Audio::Instance().PlaylistStarted.Subscribe(note);

        // Every step is on the game's clock, so the script goes the same way however busy the machine is.
        const auto attempt = [&](const std::string& command) {
            const Json answer = driver->Execute(command);
            std::cout << command << ": " << answer.ToText().substr(0, 160) << '\n';
            return answer;
        };
        const auto where = [&] {
            const Json ui = driver->Execute("ui");
            std::vector<std::string> tappable;
            for (const Json& widget : ui["widgets"].Items()) {
                if (widget["tappable"] == Json(true))
                    tappable.push_back(widget["name"].AsString().value_or("?"));
            }
            return fmt::format("open: {} {} {}; tappable: {}", ui["panel"].ToText(), ui["popup"].ToText(),
                               ui["overlay"].ToText(), tappable.empty() ? "nothing" : Joined(tappable));
        };
        const auto run = [&](const std::string& command) {
            const Json answer = attempt(command);
            if (answer["ok"].AsBool() != true)
                throw OffTheScript(
                    fmt::format("`{}`: {} ({})", command, answer["error"].AsString().value_or("?"), where()));
            return answer;
        };
        // What a match leaves on the way to its result: a quest that it completed is claimed and closed, and any
        // other view closed, as a player who wants the result does.
        const auto reachPanel = [&](const std::string& panel, int seconds) {
            for (int waited = 0; waited < seconds; ++waited) {
                if (attempt("until " + panel + " 1")["ok"].AsBool() == true)
                    return;
                for (const char* detour : {"Done", "Close"}) {
                    if (attempt(fmt::format("tap {}", detour))["ok"].AsBool() == true)
                        break;
                }
            }
            throw OffTheScript(fmt::format("{} did not come within {} s ({})", panel, seconds, where()));
        };
        const auto playMatch = [&] {
            run("kickoff");
            for (int phase = 0; phase < MostPhases && run("ui")["panel"].AsString() == "InGamePanel"; ++phase) {
                if (attempt("autoplay")["ok"].AsBool() != true)
                    break;
            }
            reachPanel("GameOverPanel", 40);
            run("wait 5");
        };
        // The menu; a match with a loss and a regain of focus, which must be heard as silence; the gift box opened
        // by a video, which must be silent too; another match; home; the item shop.
        for (const char* command :
             {"until Play", "wait 1", "tap Play", "kickoff", "wait 4", "focus off", "wait 2", "focus on"})
            run(command);
        playMatch();
        for (const char* command : {"until OpenWithVideo 10", "tap OpenWithVideo", "wait 8"})
            run(command);
        // The box's goods, each shown in a view of its own that is closed.
        for (int closed = 0; closed < 3 && attempt("until Close 5")["ok"].AsBool() == true; ++closed) {
            run("tap Close");
            run("wait 1.5");
        }
        for (const char* command : {"until Continue 20", "tap Continue"})
            run(command);
        playMatch();
        for (const char* command : {"until Home 10", "tap Home", "until Play 20", "wait 2"})
            run(command);
        // The item shop: its tabs, an item tried on, and the way back.
        for (const char* command : {"tap Customize", "until CustomizationPanel 10", "wait 1", "tap Balls", "wait 1",
                                    "tap Hats", "wait 1", "tap Hat2", "wait 1", "tap Close", "until Play 10", "wait 2"})
            run(command);
        driver.reset();

        const std::vector<float> mix = ReadMix(mixFile);
        std::ostringstream figures;
        const Faults faults = Report(mix, plays, figures);
        std::ofstream(output / "figures.txt") << figures.str();
        std::cout << figures.str();
        DrawSpectrogram(mix, output / "spectrogram.png");
        if (faults.None()) {
            std::cout << "velotrix-soundcheck: sound: nothing clipped and nothing played into silence\n";
            return EXIT_SUCCESS;
        }
        std::vector<std::string> parts;
        if (faults.Clipped > 0)
            parts.push_back(fmt::format("{} samples clipped", faults.Clipped));
        if (!faults.PlayedIntoSilence.empty())
            parts.push_back("played into silence: " + Joined(faults.PlayedIntoSilence));
        std::cout << "velotrix-soundcheck: failed: " << Joined(parts) << '\n';
        return EXIT_FAILURE;
    } catch (const OffTheScript& failure) {
        std::cout << std::flush;
        std::cerr << "velotrix-soundcheck: failed: the run went another way than the script at " << failure.what()
                  << '\n';
        return EXIT_FAILURE;
    } catch (const std::exception& failure) {
        std::cout << std::flush;
        std::cerr << "velotrix-soundcheck: failed: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
