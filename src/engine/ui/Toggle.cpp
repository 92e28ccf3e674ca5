/*
 * Switches toggles by tap or by code; in a group the others go off, and raise their events, before
 * the new one goes on.
 */
#include "engine/ui/Toggle.h"

namespace Engine {

void Toggle::SetOn(bool on) {
    if (on == _on)
        return;
    if (on && _group)
        _group->SetAllOff();
    // Set only after the group is cleared, so `SetAllOff` finds this toggle still off and passes
    // over it.
    _on = on;
    ValueChanged.Raise(on);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (_group)
        std::erase(_group->_members, this);
    _group = group;
    if (group) {
        // Drops members that no longer exist.
        std::erase(group->_members, nullptr);
        group->_members.emplace_back(this);
    }
}

void Toggle::OnPointerClick(const PointerRecord& /*pointer*/) {
    if (_interactable)
        SetOn(_group || !_on);
}

Toggle* ToggleGroup::ActiveToggle() const {
    const auto active =
        std::ranges::find_if(_members, [](const Ref<Toggle>& toggle) { return toggle && toggle->IsOn(); });
    return active == _members.end() ? nullptr : active->Get();
}

void ToggleGroup::SetAllOff() {
    // Walks a copy, since a handler of `ValueChanged` may change the group's members.
    for (const Ref<Toggle>& toggle : std::vector(_members)) {
        if (toggle)
            toggle->SetOn(false);
    }
}

} // namespace Engine
