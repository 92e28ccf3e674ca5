#pragma once

#include "engine/scene/Component.h"
#include "ui/elements/NotificationElement.h"

namespace Engine {
class AnchoredRect;
class Label;
} // namespace Engine

namespace Orvanta {
enum class RewardedVideoResult;
}

namespace Game {

class ButtonElement;
class RewardedVideoButtonBehaviour;

/// The coins of one free reward of the shop and of the not-enough-coins popups, grown by the income upgrade.
float PremiumRewardCoins();

/// The shop's free coins: claimable once the cooldown has passed, and meanwhile for a video a few times a day. Either
/// claim starts the cooldown again.
class HourlyRewardElement : public Engine::Component {
public:
    static constexpr const char* NotificationKey = "HourlyReward"; ///< Of the push that says the coins are ready.

    Engine::Ref<ButtonElement> ClaimButton;
    Engine::Ref<ButtonElement> AdButton;
    Engine::Ref<RewardedVideoButtonBehaviour> AdRewardedButton; ///< The video logic of the ad button.
    Engine::Ref<Engine::SceneObject> RemainingTimeObject;
    Engine::Ref<Engine::SceneObject> RewardTextContainer;
    Engine::Ref<Engine::Label> RewardText;
    Engine::Ref<Engine::AnchoredRect> CurrencyElementRect; ///< Moves to one of the three places below.
    Engine::Ref<Engine::AnchoredRect> CurrencyElementAdPosition;
    Engine::Ref<Engine::AnchoredRect> CurrencyElementClaimPosition;
    Engine::Ref<Engine::AnchoredRect> CurrencyElementWithoutButtonPosition;

    /// Shows the claim button while the reward is ready, else the countdown and, while videos are left today, the
    /// video button.
    void SetLayout();
    void GiveReward(bool isAdReward);

    void OnRewardClaimed() { GiveReward(false); }
    void OnRewardedVideoFinished(Orvanta::RewardedVideoResult result);
    void OnRewardActiveStatusChanged(bool /*active*/) { SetLayout(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void MoveRewardTo(const Engine::Ref<Engine::AnchoredRect>& place);
};

/// The time until the next free coins.
class HourlyRewardRemainingTimeElement : public Engine::Component {
public:
    Engine::Ref<Engine::Label> RemainingTimeText;

protected:
    void OnUpdate() override;
};

/// The shop button's badge: it shows while the free coins are ready.
class PremiumShopNotificationElement : public NotificationElement {
public:
    bool CheckCondition() override;

protected:
    // Only its own key is applied, so that locks of others stay.
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRewardActiveStatusChanged(bool /*active*/);
    std::string Key() const { return std::to_string(InstanceId()) + "Condition"; }
};

} // namespace Game
