#pragma once

namespace Game {

/// Tells the player, once a run, that progress cannot be saved, in the general information popup: a full or read-only
/// disk would otherwise be told only on standard error, while the screen goes on showing what may be lost.
class UnsavedProgressNotice {
public:
    /// From now on, for the rest of the run.
    static void Listen();
};

} // namespace Game
