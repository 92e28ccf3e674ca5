/*
 * Opens the configured store address shortly after OK is pressed; the delayed call captures
 * nothing from the popup, so it does not depend on its lifetime.
 */
#include "screens/popups/UpdateRequiredPopup.h"

#include "data/GameConfig.h"
#include "engine/device/Links.h"
#include "framework/CoroutineController.h"

namespace Game {
using namespace Engine;
using namespace Orvanta;

namespace {
constexpr float StoreDelaySeconds = 0.5f;
}

void UpdateRequiredPopup::OnOkButtonClick() {
    CoroutineController::DoAfterGivenTime(StoreDelaySeconds,
                                          [] { Service<Links>().OpenUrl(GameConfig::Instance().StoreUrl()); });
}

} // namespace Game
