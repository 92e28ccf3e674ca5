/*
 * Hands out waiting panels one after another, driven by the panel manager's Closed event. Start
 * shows the first, and each close brings the next until the list is empty. Stopped is raised when
 * the last panel is handed out, not when it closes.
 */
#include "ui/navigation/PanelQueueController.h"

#include "framework/OrvLog.h"
#include "ui/navigation/Nav.h"

namespace Game {
using namespace Orvanta;

namespace {
const OrvLog Logger{"PanelQueueController", DebugLevels::Debug};
}

void PanelQueueController::Register(SharedPanelParams parameters) {
    // A panel that cannot open would never close, and so never hand on to the next.
    if (!Nav::Panel()->CheckDefinition(parameters->ContentType))
        return;
    if (parameters->NavigationType == NavigationType::Stack)
        _waiting.Push(parameters);
    else
        _waiting.Enqueue(parameters);
}

void PanelQueueController::Start() {
    // Tests and sets the flag in one go, so a second Start is refused until Stop has cleared it.
    if (std::exchange(_started, true)) {
        Logger.Error("ALREADY STARTED");
        return;
    }
    // The first panel may have to replace one that is showing, hence ChangePanel; later ones
    // follow a close and use Open.
    Nav::Panel()->ChangePanel(_waiting.Pop());
    if (_waiting.Count() == 0)
        Stop();
    else
        Nav::Panel()->Closed.Subscribe(this, &PanelQueueController::OnPanelClosed);
}

void PanelQueueController::OnPanelClosed(const std::string&) {
    if (_waiting.Count() == 0)
        return;
    Nav::Panel()->Open(_waiting.Pop());
    if (_waiting.Count() == 0)
        Stop();
}

void PanelQueueController::Stop() {
    _started = false;
    Stopped.Raise();
    Nav::Panel()->Closed.Unsubscribe(this, &PanelQueueController::OnPanelClosed);
}

} // namespace Game
