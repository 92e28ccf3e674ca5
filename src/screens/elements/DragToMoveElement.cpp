/*
 * Decides when the drag hint may show, from the events of the match and of the player's finger. A
 * kick-off or a lifted finger only allows the hint; it appears when the finger goes idle or the
 * delay after kick-off runs out. A drag, a goal or the end of play withdraws both the hint and the
 * permission.
 */
#include "screens/elements/DragToMoveElement.h"

#include "characters/input/DragHandler.h"
#include "data/PlayerData.h"
#include "framework/CoroutineController.h"
#include "match/MatchController.h"
#include "ui/navigation/Nav.h"

namespace Game {
using namespace Engine;
using namespace Orvanta;

namespace {

constexpr const char* OnMatchStartKey = "OnMatchStartDragToMoveActivationCoroutineKey";
constexpr float MatchStartActivateDuration = 2.0f;
constexpr int LastLevelWithHint = 2;

} // namespace

void DragToMoveElement::OnCreate() {
    // Takes any arguments and ignores them, so one handler fits events of different signatures.
    const auto disable = [this](auto&&...) { Disable(); };
    MatchController::KickOffDone.Subscribe(this, &DragToMoveElement::OnKickOffDone);
    MatchController::GoalScored.Subscribe(this, disable);
    // Play stops at time-up; the match ends only after the celebration.
    MatchController::TimeUp.Subscribe(this, disable);
    MatchController::MatchEnded.Subscribe(this, disable);
    DragHandler::BecameIdle.Subscribe(this, &DragToMoveElement::ShowDragToMove);
    DragHandler::DragInProgress.Subscribe(this, disable);
    DragHandler::PointerUp.Subscribe(this, &DragToMoveElement::Enable);
    Nav::Panel()->Closed.Subscribe(this, [this](const std::string& contentType) {
        if (contentType == "InGamePanel")
            Disable();
    });
}

void DragToMoveElement::OnKickOffDone() {
    Enable();
    // Two seconds after kick-off the hint shows unless `Disable` has stopped the wait, which it
    // finds by this key.
    CoroutineController::DoAfterGivenTime(MatchStartActivateDuration, WhileAlive(this, [this] { ShowDragToMove(); }),
                                          OnMatchStartKey, true, false);
}

void DragToMoveElement::Disable() {
    // Hiding alone would not do: with the flag still set, the next idle event would show the hint
    // again.
    _hintAllowed = false;
    if (CoroutineController::IsCoroutineRunning(OnMatchStartKey))
        CoroutineController::StopCoroutine(OnMatchStartKey);
    HideDragToMove();
}

void DragToMoveElement::ShowDragToMove() {
    // Levels up to and including 2 get the hint.
    if (_hintAllowed && PlayerData::Instance().Level() <= LastLevelWithHint)
        DragToMoveContainer->SetActive(true);
}

void DragToMoveElement::HideDragToMove() {
    DragToMoveContainer->SetActive(false);
}

} // namespace Game
