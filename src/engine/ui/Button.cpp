/*
 * Turns pointer calls into events; setting the held state it already has raises nothing.
 */
#include "engine/ui/Button.h"

namespace Engine {

void Button::OnPointerClick(const PointerRecord& /*pointer*/) {
    if (_interactable)
        Clicked.Raise();
}

void Button::SetHeld(bool held) {
    if (std::exchange(_held, held) != held)
        HeldChanged.Raise(held);
}

} // namespace Engine
