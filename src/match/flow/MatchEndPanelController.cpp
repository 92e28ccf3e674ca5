/*
 * Queues the panels due after a match and shows them one by one. Register fills the queue, Start
 * puts the first panel in place of the active one, and the closing of the shown panel opens the
 * next. The sequence ends when the last panel is opened, not when it closes.
 */
#include "match/flow/MatchEndPanelController.h"

#include "framework/OrvLog.h"
#include "screens/params/GameOverPanelParams.h"
#include "ui/navigation/Nav.h"

namespace Game {

using namespace Orvanta;

namespace {

const OrvLog Logger{"MatchEndPanelController", DebugLevels::Debug};

} // namespace

void MatchEndPanelController::Register(SharedPanelParams parameters) {
    // A panel that cannot open never closes either, and the result screen would wait behind it for ever.
    if (!Nav::Panel()->CheckDefinition(parameters->ContentType))
        return;
    if (parameters->NavigationType == NavigationType::Stack)
        _stackQueue.Push(parameters);
    else
        _stackQueue.Enqueue(parameters);
}

void MatchEndPanelController::Start() {
    // The flag is set and its old value tested in one go, so a second Start during a sequence
    // takes nothing from the queue.
    if (std::exchange(_startedTransaction, true)) {
        Logger.Error("ALREADY STARTED");
        return;
    }
    Nav::Panel()->ChangePanel(TakeNext());
    if (_stackQueue.Count() == 0)
        Stop();
    else
        Nav::Panel()->Closed.Subscribe(this, &MatchEndPanelController::PanelOnClosed);
}

void MatchEndPanelController::Stop() {
    _startedTransaction = false;
    Nav::Panel()->Closed.Unsubscribe(this, &MatchEndPanelController::PanelOnClosed);
}

void MatchEndPanelController::PanelOnClosed(const std::string& contentType) {
    if (_stackQueue.Count() == 0 || contentType != _shownContentType)
        return;
    Nav::Panel()->Open(TakeNext());
    if (_stackQueue.Count() == 0)
        Stop();
}

// The name is stored before the caller opens the panel, so PanelOnClosed compares with the new
// panel from then on.
SharedPanelParams MatchEndPanelController::TakeNext() {
    SharedPanelParams next = _stackQueue.Pop();
    _shownContentType = next ? next->ContentType : "";
    return next;
}

void MatchEndPanelController::UpdateGameOverPanelParams(int extraCoin) {
    for (const SharedPanelParams& waiting : _stackQueue) {
        // The name is tested as well as the type, because "TapTimingGameOverPanel" travels in the
        // same record type and gets no bonus here.
        auto* result = dynamic_cast<GameOverPanelParams*>(&*waiting);
        if (result && result->ContentType == "GameOverPanel")
            result->BonusCoinAmount = extraCoin;
    }
}

} // namespace Game
