#pragma once

#include "ui/elements/PulseAnimationBehaviour.h"

namespace Game {

class RewardedVideoButtonBehaviour;

/// The pulse of a rewarded-video button, which runs only while that button can be clicked.
class ButtonPulseAnimationBehaviour : public PulseAnimationBehaviour {
public:
    Engine::Ref<RewardedVideoButtonBehaviour> RewardedButton; ///< The first at or below the object unless set.

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void OnRewardedButtonEnableStatusChanged(bool enabled);
};

} // namespace Game
