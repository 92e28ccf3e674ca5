#pragma once

#include <string>
#include <vector>

/// A slow disk, played by this process's own syncs: each call that waits for a file or a folder to reach the disk
/// first sleeps for as long as it is told, on whichever thread makes it.
namespace Bench::SlowSyncs {

/// From now on each sync takes `milliseconds` more; the thread that calls this is the one whose syncs stall frames.
void Slow(int milliseconds);

/// The syncs made so far: on the frames' thread, and on the others (the local backend's).
struct Counts {
    int OnFrames = 0;
    int Elsewhere = 0;
};
Counts Counted();

/// What the frames' thread synced since the last call, one entry a sync, such as "data of preferences.sqlite-journal".
std::vector<std::string> TakeSynced();

} // namespace Bench::SlowSyncs
