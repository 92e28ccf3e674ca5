/*
 * Reports which toggle came on, with its index. Toggles listed before creation are bound here to a
 * fixed index, while those that come through `AddToggle` are looked up in the list at each change.
 */
#include "ui/elements/OrvToggleGroup.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Orvanta {
using namespace Engine;

void OrvToggleGroup::OnCreate() {
    const std::vector<Ref<Toggle>> added = std::exchange(_added, {});
    for (int index = 0; index < std::ssize(ToggleList); ++index) {
        const Ref<Toggle> toggle = ToggleList[index];
        // `AddToggle` has already subscribed to these, and a second listener would report each
        // change twice.
        if (std::ranges::find(added, toggle) != added.end())
            continue;
        toggle->SetGroup(this);
        toggle->ValueChanged.Subscribe(this, [this, index](bool on) {
            if (on)
                OnChange.Raise(ActiveToggle(), index);
        });
    }
}

void OrvToggleGroup::AddToggle(Toggle& toggle) {
    ToggleList.emplace_back(&toggle);
    std::erase(_added, nullptr);
    _added.emplace_back(&toggle);
    toggle.SetGroup(this);
    toggle.ValueChanged.Subscribe(this, [this, &toggle](bool on) {
        // Removals shift the list: of A, B and C, once A is removed, C reports 1. A toggle no
        // longer listed reports -1.
        const auto place = std::find(ToggleList.begin(), ToggleList.end(), &toggle);
        if (on)
            OnChange.Raise(ActiveToggle(),
                           place == ToggleList.end() ? -1 : static_cast<int>(place - ToggleList.begin()));
    });
}

void OrvToggleGroup::RemoveToggle(int index) {
    // An index outside the list throws here, before the erase is reached.
    GetToggle(index)->SetEnabled(false);
    ToggleList.erase(ToggleList.begin() + index);
}

void OrvToggleGroup::SelectToggle(int index) {
    const std::vector<Toggle*> toggles = Owner().GetAllInChildren<Toggle>();
    if (index < 0 || index >= std::ssize(toggles))
        return;
    SetAllOff();
    toggles[index]->SetOn(true);
    OnChange.Raise(ActiveToggle(), index);
}

} // namespace Orvanta
