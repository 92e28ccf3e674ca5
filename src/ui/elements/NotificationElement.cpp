/*
 * Turns the state of the badge's lock into its image, its pulse and an event.
 */
#include "ui/elements/NotificationElement.h"

#include "engine/ui/Image.h"
#include "ui/elements/PulseAnimationBehaviour.h"

namespace Game {
using namespace Engine;

void NotificationElement::OnCreate() {
    _locker.LockStatusChanged.Subscribe(this, &NotificationElement::OnLockStatusChanged);
}

void NotificationElement::OnLockStatusChanged(bool locked) {
    NotificationImage->SetEnabled(!locked);
    if (Pulse)
        Pulse->SetEnable(!locked, std::to_string(InstanceId()));
    // Raised last, so a listener that holds the pulse back does so after the badge has released
    // it.
    Activated.Raise(*this, !locked);
}

} // namespace Game
