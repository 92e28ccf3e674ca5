#pragma once

#include "engine/core/Color.h"
#include "screens/elements/CustomizationBaseElement.h"

namespace Game {

/// A plain shop cell that can be selected and shows whether its item is owned; it has no controls of its own to show
/// or hide.
class CustomizationElement : public CustomizationBaseElement {
public:
    /// The tint of a locked item's picture.
    static constexpr Engine::Color LockedTint{100 / 255.0f, 100 / 255.0f, 100 / 255.0f, 1.0f};

    /// Marks the cell as the chosen one, or no longer.
    void Selected(bool selected);

    /// Greys the picture of an item not owned, and puts the lock on it unless coins alone buy it.
    void UpdateView();

    void ToggleSelectedContainer(bool) override {}
    void ToggleEquippedIconObject(bool) override {}
    void ToggleEquipContainer(bool) override {}
    void ToggleLockContainer(bool) override {}
    void ToggleBuyContainer(bool) override {}
    void ToggleAdContainer(bool) override {}
};

} // namespace Game
