#pragma once

#include "framework/Singleton.h"
#include "ui/navigation/PanelParams.h"
#include "ui/navigation/StackQueue.h"

namespace Game {

/// Opens the panels that follow a match, each when the one before it has closed.
class MatchEndPanelController : public Orvanta::Singleton<MatchEndPanelController> {
public:
    void Initialize() { _stackQueue.Clear(); }

    /// Joins the wait list as the record's navigation type says. Opens nothing.
    void Register(Orvanta::SharedPanelParams parameters);

    /// Replaces the active panel by the first that waits.
    void Start();
    void Stop();

    /// Has the waiting "GameOverPanel" show these coins as a bonus.
    void UpdateGameOverPanelParams(int extraCoin);

private:
    void PanelOnClosed(const std::string& contentType);
    Orvanta::SharedPanelParams TakeNext();

    Orvanta::StackQueue<Orvanta::SharedPanelParams> _stackQueue;
    std::string _shownContentType; ///< Only its closing moves the sequence on, not a late one of the panel replaced.
    bool _startedTransaction = false;
};

} // namespace Game
