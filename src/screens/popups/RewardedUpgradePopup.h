#pragma once

#include "ui/navigation/PopupView.h"

namespace Orvanta {
enum class RewardedVideoResult;
}

namespace Game {

class ButtonElement;
class RewardedVideoButtonBehaviour;
class RewardedUpgradeElement;

/// Offers a level of one of the lowest upgrades for a video; after a watched one it shows the level go up and closes.
class RewardedUpgradePopup : public Orvanta::PopupView {
public:
    static constexpr const char* Type = "RewardedUpgradePopup";

    Engine::Ref<ButtonElement> RewardedButton;
    Engine::Ref<RewardedVideoButtonBehaviour> RewardedButtonBehaviour;
    Engine::Ref<RewardedUpgradeElement> UpgradeElement;

    void Open(const Orvanta::PopupParams& parameters) override;
    void Close() override;
    void OnRewardedVideoFinished(Orvanta::RewardedVideoResult result);
    void OnProgressAnimationCompleted();
};

} // namespace Game
