/*
 * Keeps a settings switch in step with the player's stored vibration choice: the choice is shown
 * once the game is initialized, and a click flips it and moves the switch to match.
 */
#include "ui/settings/VibrationEnablerButton.h"

#include "data/PlayerData.h"
#include "engine/ui/Image.h"
#include "match/GameBaseController.h"
#include "services/VibrationController.h"

namespace Game {
using namespace Engine;
using namespace Orvanta;

void VibrationEnablerButton::OnCreate() {
    SwitchButtonElement::OnCreate();
    Icon->SetNativeSize();
    GameBaseController::DoAfterInitialized(WhileAlive(this, [this] { ShowState(PlayerData::Instance().Vibration()); }));
}

void VibrationEnablerButton::OnClick() {
    SwitchButtonElement::OnClick();
    PlayerData& player = PlayerData::Instance();
    // Flipped first, so that the switch and the sample vibration below both follow the new value.
    player.SetVibration(!player.Vibration());
    SwapTo(player.Vibration());
    if (player.Vibration())
        VibrationController::Vibrate(Orvanta::VibrationIntensity::Default);
}

} // namespace Game
