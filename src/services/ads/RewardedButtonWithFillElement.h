#pragma once

#include "services/ads/RewardedVideoButtonBehaviour.h"

namespace Engine {
class Image;
}

namespace Game {

/// A rewarded button whose ring shows how long its offer still stands.
class RewardedButtonWithFillElement : public GameRewardedButtonElement {
public:
    static inline Engine::StaticEvent<> CountDownFinished;
    static inline Engine::StaticEvent<RewardedButtonWithFillElement&, bool> Toggled; ///< Whether it is clickable.

    Engine::Ref<Engine::Image> CountDownFillImage;

    bool IsCountdownEnabled() const { return CountDownEnabled(); }

protected:
    void HandleEnabled() override;
    void InternalEnable(bool isActive) override;
    void OnCountDownFinished() override;
    void OnCountDownStep() override;
};

} // namespace Game
