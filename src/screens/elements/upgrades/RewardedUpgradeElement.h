#pragma once

#include "screens/elements/upgrades/UpgradeItemElement.h"

namespace Game {

/// The row of the free-upgrade offer: the upgrade and how far it has gone, without a price or a button.
class RewardedUpgradeElement : public UpgradeItemElement {
public:
    Engine::Event<> ProgressAnimationCompleted;

    Engine::Ref<Engine::Label> Description;
    Engine::Ref<Engine::Image> ProgressBar;
    Engine::Ref<Engine::Label> ProgressText;
    float SliderMaxSize = 353.0f;
    float MaxingAnimTime = 0.3f; ///< Seconds.

    void SetData(const UpgradeData& viewData) override;
    void SetDataInternal(const UpgradeData& viewData);
    void ProgressBarTo(int startLevel, int targetLevel, bool anim);
    /// Takes the level that the video paid for.
    void OnUpgradeConfirmed();

private:
    bool _maxed = false;
};

} // namespace Game
