#pragma once

#include "services/ads/RewardedVideoButtonBehaviour.h"

namespace Game {

/// The energy video's button, which can be used only while energy is below its maximum. What the video gives is the
/// host's to decide.
class EnergyRewardButtonElement : public GameRewardedButtonElement {
public:
    /// Locks the button at full energy and frees it below; above the maximum it stays as it is.
    void ToggleByEnergyAmount();

protected:
    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    std::string EnergyKey() const { return std::to_string(InstanceId()); }
};

} // namespace Game
