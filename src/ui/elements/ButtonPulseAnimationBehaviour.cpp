/*
 * Ties the pulse to the clickable state of a rewarded button. On creation it finds the button and
 * follows its StateChanged, and on enabling it reads the state afresh; both end in SetEnable under
 * one key.
 */
#include "ui/elements/ButtonPulseAnimationBehaviour.h"

#include "engine/scene/SceneObject.h"
#include "services/ads/RewardedVideoButtonBehaviour.h"

namespace Game {
using namespace Engine;

void ButtonPulseAnimationBehaviour::OnCreate() {
    PulseAnimationBehaviour::OnCreate();
    if (!RewardedButton)
        RewardedButton = Owner().GetInChildren<RewardedVideoButtonBehaviour>(Search::All);
    if (RewardedButton)
        RewardedButton->StateChanged.Subscribe(this,
                                               &ButtonPulseAnimationBehaviour::OnRewardedButtonEnableStatusChanged);
}

void ButtonPulseAnimationBehaviour::OnEnable() {
    PulseAnimationBehaviour::OnEnable();
    // The state may have been settled before this moment, so it is asked for and not awaited.
    if (RewardedButton)
        OnRewardedButtonEnableStatusChanged(RewardedButton->IsClickable());
}

void ButtonPulseAnimationBehaviour::OnRewardedButtonEnableStatusChanged(bool enabled) {
    SetEnable(enabled, OwnKey("RewardedButtonEnable"));
}

} // namespace Game
