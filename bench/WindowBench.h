#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// The game in a window of its own on the desktop, started as a player starts it.
namespace Bench {

/// What the window showed.
struct WindowRecord {
    double BareSeconds = 0;   ///< From the start of a program that only opens a window to its first frame shown.
    double BareMegabytes = 0; ///< That program's peak resident memory.
    double MenuSeconds = 0;   ///< From the start of the game's process to the first frame with Play to tap.
    double IdleShare = 0;     ///< Processor time over real time on the untouched menu, all threads: 1 is a core.
    double IdleLoopShare = 0; ///< The same, of the thread that runs the frames and sleeps between them.
    double Megabytes = 0;     ///< The game's peak resident memory, after the menu and the frames of play.
    std::vector<double> FrameMilliseconds; ///< Of each frame of play, update, drawing and showing, without the sleep.
};

/// Starts `bareWindow`, then the game as this program's `--in-window` on a new profile, and measures both.
/// `frames` is how many frames of play the game shows. Throws when either cannot show a window.
WindowRecord MeasureWindow(const std::string& bareWindow, int frames, std::uint64_t seed);

/// Runs in the measured process: the game in its window on the profile in `folder`, reporting each stage on
/// standard output. Gives the exit status.
int RunInWindow(const std::string& folder, std::uint64_t seed, int frames);

} // namespace Bench
