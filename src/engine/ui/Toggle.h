#pragma once

#include "engine/ui/Pointer.h"

#include <vector>

namespace Engine {

class ToggleGroup;

/// A switch that a tap flips; in a group, a tap only turns it on.
class Toggle : public Component, public PointerListener {
public:
    Event<bool> ValueChanged;

    bool IsOn() const { return _on; }

    /// Turning it on first turns the rest of its group off. Setting what it already is raises nothing.
    void SetOn(bool on);

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    void SetGroup(ToggleGroup* group);

    void OnPointerClick(const PointerRecord& pointer) override;
    bool AcceptsPress() const override { return _interactable; }

private:
    Ref<ToggleGroup> _group;
    bool _on = false;
    bool _interactable = true;
};

/// Toggles of which at most one is on.
class ToggleGroup : public Component {
public:
    /// The toggle that is on; null when none is.
    Toggle* ActiveToggle() const;

    /// Each toggle that was on raises its event.
    void SetAllOff();

private:
    friend class Toggle;

    std::vector<Ref<Toggle>> _members;
};

} // namespace Engine
