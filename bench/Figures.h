#pragma once

#include "MatchBench.h"
#include "WindowBench.h"

#include <iosfwd>

namespace Bench {

/// The matches of each setup, and what they add up to.
struct Results {
    std::vector<MatchRecord> Level1, Level200, NoFinger, Drawn;
    std::vector<MatchRecord> Boids, Boids200, BoidsNoFinger; ///< With the flocking bots.
    std::vector<MatchRecord> Views;                          ///< Their frames, not a match.
    std::vector<MatchRecord> CoinRush;                       ///< Its frames, with every wave out.
    std::vector<MatchRecord> Corners;                        ///< The camera at the corner flags, one a stadium.
    std::vector<MatchRecord> FramingCorners;                 ///< The same with the framing camera.
    std::vector<MatchRecord> League;                         ///< A long league list's frames while it scrolls.
    std::vector<MatchRecord> Rankings;                       ///< Long ranking lists fetched, one of each shape.
    std::vector<MatchRecord> Handshake;                      ///< Long handshake replies taken, one of each shape.
    std::vector<MatchRecord> Rewards;                        ///< What the queue of unclaimed rewards costs.
    std::vector<MatchRecord> MatchStarts; ///< The frames from Play to the kick-off, one run for each of the tables.
    std::vector<MatchRecord> Saves;       ///< The moments that save, one run for each slowness of the disk.
    std::vector<WindowRecord> Window;     ///< The game in a window of its own.
    int Failed = 0;                       ///< Matches whose process gave no record.
};

/// Prints the figures with the targets that they are held to; true when every target is met. `small` says that
/// there were too few matches for the shares to mean anything, so that only what must never happen counts.
bool PrintFigures(const Results& results, bool small, std::ostream& out);

} // namespace Bench
