#pragma once

#include "screens/elements/CustomizationBaseElement.h"
#include "services/ads/AdFormat.h"

#include <vector>

namespace Engine {
class Label;
}

namespace Game {

class ButtonElement;
class RewardedButtonWithFillElement;

/// The shop's cell that is bought with coins or unlocked by a rewarded video.
class FullPurchaseCustomizationItem : public CustomizationBaseElement {
public:
    static constexpr const char* ProgressClaimReason = "ProgressClaimShop";
    static constexpr const char* CosmeticClaimReason = "CostmeticClaim";

    Engine::Ref<Engine::SceneObject> EquippedIcon, EquipContainer, SelectedContainer, BuyContainer;
    Engine::Ref<Engine::SceneObject> LockedContainer; ///< Optional: what a progress item shows while it is locked.
    Engine::Ref<RewardedButtonWithFillElement> AdContainer;
    Engine::Ref<ButtonElement> BuyButton;
    Engine::Ref<Engine::Label> PriceText;
    Engine::Ref<Engine::SceneObject> LevelLock; ///< Optional: shown with the lock when a level opens it.
    Engine::Ref<Engine::Label> LevelText;       ///< In it, that level.

    void ToggleSelectedContainer(bool state) override;
    void ToggleEquippedIconObject(bool state) override;
    void ToggleEquipContainer(bool state) override;
    void ToggleLockContainer(bool state) override;
    void ToggleBuyContainer(bool state) override;
    void ToggleAdContainer(bool state) override;

    /// Takes the coins and gives the item when there are enough; otherwise offers more coins.
    void OnBuyClicked() override;
    void OnVideoWatched() override;

    Engine::Ref<Engine::Image> Background; ///< Tinted by the item's tier.
    std::vector<Engine::Color> TierTints;  ///< The last serves the tiers beyond.

    /// Tints the cell for its item, and names its buttons after it ("BuyHat3", "EquipHat3", "WatchHat3").
    void Dress(const std::string& cellName);

    /// The look of an item that is owned and worn.
    void ToggleContainers();

    void OnVideoFinished(Orvanta::RewardedVideoResult result);

protected:
    void OnDestroy() override;
};

} // namespace Game
