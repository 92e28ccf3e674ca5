#pragma once

#include "engine/ui/Pointer.h"
#include "ui/elements/ElementBehaviour.h"

namespace Game {

class ElementMasker;

/// The game's button. Besides being shown and enabled it has a third switch, for taking presses.
class ButtonElement : public ElementBehaviour, public Engine::PointerListener, public Engine::DragListener {
public:
    using PointerEvent = Engine::Event<const Engine::PointerRecord&>;

    Engine::Event<> Clicked;
    Engine::Event<> CustomAction; ///< After `Clicked`; for what the layout binds.
    PointerEvent PointerDown, PointerUp, PointerEnter, PointerExit;
    PointerEvent Drag, BeginDrag, EndDrag; ///< Whatever the switches say.
    Engine::Event<bool> InteractableStatusChanged;

    Engine::Ref<ElementMasker> Mask; ///< Optional; else the object's own, if it has one.

    ButtonElement() { AnimateActivation = true; }

    void SetInteractable(bool interactable, const std::string& key = {});
    void ClearInteractableLocks();
    bool IsInteractable() const { return _interactable; }

    void OnPointerDown(const Engine::PointerRecord& pointer) override;
    void OnPointerExit(const Engine::PointerRecord& pointer) override;
    void OnPointerEnter(const Engine::PointerRecord& pointer) override;
    void OnPointerUp(const Engine::PointerRecord& pointer) override;
    void OnBeginDrag(const Engine::PointerRecord& pointer) override { BeginDrag.Raise(pointer); }
    void OnDrag(const Engine::PointerRecord& pointer) override { Drag.Raise(pointer); }
    void OnEndDrag(const Engine::PointerRecord& pointer) override { EndDrag.Raise(pointer); }
    bool AcceptsPress() const override { return _interactable && Enabled(); }

protected:
    void Initialize() override;
    void InternalEnable(bool enable) override;
    void InternalActive(bool active) override;
    void OnActivationAnimationEnd(bool active) override;
    virtual void InternalInteractable(bool interactable);

private:
    Locker _lockerInteractable;
    bool _clickCancelled = false;
    bool _pointerDown = false;
    bool _interactable = true;
    bool _animating = false;
};

} // namespace Game
