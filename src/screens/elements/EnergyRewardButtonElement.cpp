/*
 * Ties the video button to the player's energy, following its changes while the button is enabled
 * and putting its lock under a key made from this instance's id.
 */
#include "screens/elements/EnergyRewardButtonElement.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"

namespace Game {

void EnergyRewardButtonElement::HandleEnabled() {
    GameRewardedButtonElement::HandleEnabled();
    PlayerData::Stats()["Energy"].Changed.Subscribe(this, &EnergyRewardButtonElement::ToggleByEnergyAmount);
    // The event covers only later changes, so the present energy is applied at once.
    ToggleByEnergyAmount();
}

void EnergyRewardButtonElement::HandleDisabled() {
    GameRewardedButtonElement::HandleDisabled();
    PlayerData::Stats()["Energy"].Changed.Unsubscribe(this, &EnergyRewardButtonElement::ToggleByEnergyAmount);
}

void EnergyRewardButtonElement::ToggleByEnergyAmount() {
    const int energy = PlayerData::Instance().Energy();
    const int maximum = GameConfig::Instance().MaxEnergy;
    // Two separate tests, not a plain else, leave the button untouched above the maximum: at 6 of
    // 5 neither branch runs.
    if (energy == maximum)
        ToggleCollectWithAdContainer(false, EnergyKey());
    else if (energy < maximum)
        ToggleCollectWithAdContainer(true, EnergyKey());
}

} // namespace Game
