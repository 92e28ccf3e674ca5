/*
 * Passes a single turn to pulse around the badges that are showing. Each badge that appears has
 * its pulse held under this controller's key, and taking the turn gives that key back. After
 * enough pulses the key is taken again, and a delayed call moves the turn on.
 */
#include "ui/elements/NotificationElementsAnimationController.h"

#include "framework/CoroutineController.h"
#include "ui/elements/NotificationElement.h"
#include "ui/elements/PulseAnimationBehaviour.h"

#include <algorithm>

namespace Game {
using namespace Engine;
using namespace Orvanta;

void NotificationElementsAnimationController::OnCreate() {
    using Self = NotificationElementsAnimationController;
    // A badge without a pulse would never hand its turn on, so it stays out of the rotation.
    for (const Ref<NotificationElement>& badge : NotificationElements) {
        if (!badge->Pulse)
            continue;
        badge->Activated.Subscribe(this, &Self::OnNotificationElementActivationStatusChanged);
        badge->Pulse->AnimationStepCompleted.Subscribe(this, &Self::OnNotificationAnimationCompleted);
    }
}

void NotificationElementsAnimationController::OnNotificationElementActivationStatusChanged(NotificationElement& badge,
                                                                                           bool active) {
    const auto place = std::find(_activeElements.begin(), _activeElements.end(), &badge);
    // A badge also reports on each enabling, so a state already known is dropped; this keeps a
    // badge from being listed twice.
    if (active == (place != _activeElements.end()))
        return;
    if (active) {
        _activeElements.emplace_back(&badge);
        badge.Pulse->SetEnable(false, NotAnimationControllerHash());
        if (_turn == NoTurn)
            UpdateAnimationTurn();
        return;
    }
    const bool hadTheTurn = place - _activeElements.begin() == _turn;
    _activeElements.erase(place);
    if (_activeElements.empty())
        _turn = NoTurn;
    else if (hadTheTurn)
        UpdateAnimationTurn();
}

void NotificationElementsAnimationController::UpdateAnimationTurn() {
    // The delayed call can arrive after the last badge has gone, and the modulo below must not
    // divide by zero.
    if (_activeElements.empty())
        return;
    // From `NoTurn`, -1, the first turn is 0; three badges then go 1, 2 and back to 0.
    _turn = (_turn + 1) % static_cast<int>(_activeElements.size());
    _steps = 0;
    _activeElements[_turn]->Pulse->SetEnable(true, NotAnimationControllerHash());
}

void NotificationElementsAnimationController::OnNotificationAnimationCompleted(PulseAnimationBehaviour& pulse) {
    if (++_steps != StepCount)
        return;
    pulse.SetEnable(false, NotAnimationControllerHash());
    CoroutineController::DoAfterGivenTime(SwitchAnimationDelay, WhileAlive(this, [this] { UpdateAnimationTurn(); }));
}

} // namespace Game
