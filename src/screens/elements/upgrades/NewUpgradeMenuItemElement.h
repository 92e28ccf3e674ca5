#pragma once

#include "screens/elements/upgrades/UpgradeItemElement.h"

#include <array>

namespace Orvanta {
enum class RewardedVideoResult;
}

namespace Game {

class ButtonElement;
class RewardedVideoButtonBehaviour;

/// A row of the three-row system, on the menu itself. It costs coins, or a video, or nothing, or is at its end; it
/// turns from coins to a video and back as the player's coins change.
class NewUpgradeMenuItemElement : public UpgradeItemElement {
public:
    static constexpr const char* MaxedLock = "Maxed";

    /// What shows on the button for each way of paying.
    struct ContainersWrapper {
        Engine::Ref<Engine::SceneObject> PriceTextContainer;
        Engine::Ref<Engine::SceneObject> RewardedTextContainer;
        Engine::Ref<Engine::SceneObject> MaxTextContainer;
        Engine::Ref<Engine::SceneObject> FreeTextContainer;

        void SwitchContainer(UpgradePaymentType type);
        void CloseAllContainers();
    };

    Engine::Ref<Engine::Label> PriceText;
    ContainersWrapper Containers;
    Engine::Ref<RewardedVideoButtonBehaviour> RewardedVideoButton;
    Engine::Ref<ButtonElement> UpgradeButtonElement; ///< The row's one button.

    UpgradePaymentType CurrentUpgradePaymentType() const { return Data.UpgradePaymentType; }
    Game::UpgradeType UpgradeType() const { return Data.UpgradeType; }
    bool Maxed() const { return _maxed; }

    void SetData(const UpgradeData& viewData) override;
    void SetDataInternal(UpgradeData viewData);
    /// The level that the next purchase reaches.
    std::string GetLevelString() const override;

    void OnButtonClicked();
    void TryUpgrade();
    void TryUpgradeWithCoin() { TryUpgrade(); }
    void TryUpgradeWithRewarded();
    void FreeUpgrade() { TryUpgrade(); }
    /// This once the row costs nothing; it turns back at the next change of the coins.
    void MakeCurrentUpgradeFree();
    void OnRewardedAdFinished(Orvanta::RewardedVideoResult result);
    void OnRewardedButtonStateChanged(bool enabled);
    void OnCurrencyChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int NextLevel() const;
    bool VideoReady() const;

    bool _maxed = false;
};

} // namespace Game
