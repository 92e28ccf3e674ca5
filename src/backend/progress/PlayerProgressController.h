#pragma once

#include "framework/Singleton.h"

namespace Game {

/// Decides when the steps of the progress funnel start and stop: "GameStart" up to the first match, then "L01", "L02"
/// and so on for each match played for that win.
class PlayerProgressController : public Orvanta::Singleton<PlayerProgressController> {
public:
    void Initialize();

    void OnNewMatchStarted();

    /// A win has been counted by now.
    void OnMatchFinished(bool won);

private:
    bool _isTrackProgressActive = true; ///< Until the handshake says otherwise.
};

} // namespace Game
