/*
 * Shows or hides the pressed background and raises the shared click event for presses and releases
 * alike.
 */
#include "screens/elements/UpgradeToggleElement.h"

#include "engine/scene/SceneObject.h"

namespace Game {

void UpgradeToggleElement::ToggleClicked(bool isPressed) {
    if (ActiveBackGround)
        ActiveBackGround->SetActive(isPressed);
    Clicked.Raise(*this);
}

} // namespace Game
