#pragma once

#include "screens/elements/upgrades/UpgradeItemElement.h"

namespace Game {

class ButtonElement;

/// A row of the upgrade panel: what the upgrade does, how far it has gone, and a button that buys the next level.
class UpgradeMenuItemElement : public UpgradeItemElement {
public:
    Engine::Ref<Engine::Label> Description;
    Engine::Ref<Engine::Image> ProgressBar; ///< Fills to the level's share of the maximum.
    Engine::Ref<Engine::Label> ProgressText;
    Engine::Ref<Engine::Label> PriceText;
    Engine::Ref<Engine::SceneObject> PriceTextContainer;
    Engine::Ref<Engine::SceneObject> FreeTextContainer;
    Engine::Ref<ButtonElement> BuyButton;
    Engine::Ref<Engine::SceneObject> BuyButtonContainer; ///< Shrinks away at the maximum.
    float SliderMaxSize = 353.0f;                        ///< The bar's width at the maximum, where the button was.
    float MaxingAnimTime = 0.3f;                         ///< Seconds.

    void SetData(const UpgradeData& viewData) override;
    void SetDataInternal(const UpgradeData& viewData);
    void ProgressBarTo(int startLevel, int targetLevel, bool anim);
    void UpgradeButtonClicked();
    void OnCurrentAmountChanged();

    bool Maxed() const { return _maxed; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool CanPress() const;

    bool _maxed = false;
};

} // namespace Game
