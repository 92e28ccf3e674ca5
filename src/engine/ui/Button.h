#pragma once

#include "engine/ui/Pointer.h"

namespace Engine {

/// The toolkit's plain button. It has no look of its own.
class Button : public Component, public PointerListener {
public:
    Event<> Clicked;
    Event<bool> HeldChanged; ///< For a look that follows the finger.

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    void OnPointerDown(const PointerRecord& /*pointer*/) override { SetHeld(_interactable); }
    void OnPointerExit(const PointerRecord& /*pointer*/) override { SetHeld(false); }
    void OnPointerUp(const PointerRecord& /*pointer*/) override { SetHeld(false); }
    void OnPointerClick(const PointerRecord& pointer) override;
    bool AcceptsPress() const override { return _interactable; }
    void OnDisable() override { SetHeld(false); }

private:
    void SetHeld(bool held);

    bool _interactable = true;
    bool _held = false;
};

} // namespace Engine
