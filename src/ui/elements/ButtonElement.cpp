/*
 * Turns pointer events into clicks, and keeps a third lock beside the shown and enabled ones of
 * the base class. A press sets two flags that leaving, re-entering and locking then change, and
 * the release reads them to decide whether Clicked and CustomAction follow. While the element
 * animates in or out, it holds a key against itself so that no press starts.
 */
#include "ui/elements/ButtonElement.h"

#include "ui/elements/ElementMasker.h"

namespace Game {
using namespace Engine;

namespace {
constexpr const char* AnimationKey = "ActivationAnimation";
}

void ButtonElement::Initialize() {
    ElementBehaviour::Initialize();
    if (!Mask)
        Mask = Owner().Get<ElementMasker>();
    _lockerInteractable.LockStatusChanged.Subscribe(this, [this](bool locked) { InternalInteractable(!locked); });
}

void ButtonElement::SetInteractable(bool interactable, const std::string& key) {
    EnsureInitialized();
    if (!TurnKey(_lockerInteractable, interactable, key))
        InternalInteractable(true);
}

void ButtonElement::ClearInteractableLocks() {
    EnsureInitialized();
    _lockerInteractable.Clear();
}

void ButtonElement::OnPointerDown(const PointerRecord& pointer) {
    if (!AcceptsPress())
        return;
    PointerDown.Raise(pointer);
    _clickCancelled = false;
    _pointerDown = true;
}

void ButtonElement::OnPointerExit(const PointerRecord& pointer) {
    if (!AcceptsPress())
        return;
    PointerExit.Raise(pointer);
    // While the button accepts presses, down, exit, up gives no click; down, exit, enter, up gives
    // one.
    if (_pointerDown)
        _clickCancelled = true;
}

void ButtonElement::OnPointerEnter(const PointerRecord& pointer) {
    if (!AcceptsPress())
        return;
    PointerEnter.Raise(pointer);
    if (_pointerDown)
        _clickCancelled = false;
}

void ButtonElement::OnPointerUp(const PointerRecord& pointer) {
    // Does not ask AcceptsPress: a press that was accepted gets its PointerUp even if the button
    // was locked meanwhile, and a release without one raises nothing.
    if (!std::exchange(_pointerDown, false))
        return;
    PointerUp.Raise(pointer);
    if (_clickCancelled)
        return;
    Clicked.Raise();
    CustomAction.Raise();
}

void ButtonElement::InternalInteractable(bool interactable) {
    _interactable = interactable;
    InteractableStatusChanged.Raise(interactable);
    if (!interactable && _pointerDown)
        _clickCancelled = true;
}

void ButtonElement::InternalEnable(bool enable) {
    ElementBehaviour::InternalEnable(enable);
    if (Mask)
        Mask->Enable(!enable);
}

void ButtonElement::InternalActive(bool active) {
    if (WillAnimate()) {
        _animating = true;
        SetInteractable(false, AnimationKey);
    }
    ElementBehaviour::InternalActive(active);
}

void ButtonElement::OnActivationAnimationEnd(bool active) {
    // Unanimated switches end here too. Without the flag they would call SetInteractable(true)
    // with no key held, which raises InteractableStatusChanged again.
    if (std::exchange(_animating, false))
        SetInteractable(true, AnimationKey);
    ElementBehaviour::OnActivationAnimationEnd(active);
}

} // namespace Game
