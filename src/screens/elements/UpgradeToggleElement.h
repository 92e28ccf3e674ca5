#pragma once

#include "data/models/CustomizationTypes.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Game {

/// A tab of the item shop: the kind of item that it lists, and its look while pressed.
class UpgradeToggleElement : public Engine::Component {
public:
    static inline Engine::StaticEvent<UpgradeToggleElement&> Clicked;

    CustomizationTypes Type = CustomizationTypes::Hat;
    Engine::Ref<Engine::SceneObject> ActiveBackGround;

    /// Follows the tab's toggle.
    void ToggleClicked(bool isPressed);
};

} // namespace Game
