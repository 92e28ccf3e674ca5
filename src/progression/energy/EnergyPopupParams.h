/*
 * Carries the energy numbers to the popup under its type name; `EnergyPopup::Open` takes only the
 * rewarded amount from them.
 */
#pragma once

#include "ui/navigation/PopupParams.h"

namespace Game {

struct EnergyPopupParams : Orvanta::PopupParams {
    static constexpr const char* Type = "EnergyPopup";

    EnergyPopupParams(int currentEnergy, int maxEnergy, int rewardedEnergyAmount)
        : PopupParams(Type), CurrentEnergy(currentEnergy), MaxEnergy(maxEnergy),
          RewardedEnergyAmount(rewardedEnergyAmount) {}

    int CurrentEnergy;
    int MaxEnergy;
    int RewardedEnergyAmount; ///< What a watched video gives.
};

} // namespace Game
