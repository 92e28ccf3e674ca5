#pragma once

#include "screens/elements/CustomizationBaseElement.h"

namespace Engine {
class Label;
}

namespace Game {

class ButtonElement;

/// A shop cell bought with coins alone, whose buy button follows the player's coins: it takes presses and casts its
/// shadow only while the item is affordable, and is darkened otherwise.
class CustomizationTestElement : public CustomizationBaseElement {
public:
    /// Shown for an item that a level opens, when its term is missing.
    static constexpr const char* FallbackRequirementPrefix = "LVL ";
    static constexpr const char* RequirementTerm = "InGameTextsFetch/NewRequirementText";

    Engine::Ref<Engine::SceneObject> SelectedContainer, LockedContainer, EquipContainer, BuyContainer;
    Engine::Ref<Engine::SceneObject> EquippedIconObject;
    Engine::Ref<Engine::Label> RequirementText; ///< The level that opens the item.
    Engine::Ref<ButtonElement> BuyButton;
    Engine::Ref<Engine::Image> BlackenedImage;       ///< Over the buy button while the coins fall short.
    Engine::Ref<Engine::Image> BuyButtonShadowImage; ///< Under it while they suffice.
    bool Owned = false;                              ///< Filled in with the cell; it goes by `Unlocked`.

    /// Shows or hides all five containers alike.
    void ToggleContainers(bool state);

    void ToggleSelectedContainer(bool state) override;
    void ToggleEquippedIconObject(bool state) override;
    void ToggleEquipContainer(bool state) override;
    /// Also names the level that opens the item.
    void ToggleLockContainer(bool state) override;
    /// Also matches the buy button to the coins.
    void ToggleBuyContainer(bool state) override;
    void ToggleAdContainer(bool) override {}

    /// Takes the coins and gives the item when there are enough; otherwise only reports that it could not.
    void OnBuyClicked() override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void UpdateBuyButton();
};

} // namespace Game
