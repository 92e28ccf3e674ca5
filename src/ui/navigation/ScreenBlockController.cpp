/*
 * Covers the screen with an image and takes it away at the first of the chosen events.
 */
#include "ui/navigation/ScreenBlockController.h"

#include "engine/ui/Image.h"
#include "services/ads/OrvAd.h"
#include "ui/navigation/Nav.h"

namespace Game {
using namespace Engine;
using namespace Orvanta;

void ScreenBlockController::BlockScreen(ScreenBlockType type) {
    // True if `type` contains the flag: for 12, flag 8 gives 12 | 8 = 12, but flag 2 gives 14.
    const auto has = [type](ScreenBlockType flag) { return (type | flag) == type; };
    // Replacing the object drops an earlier block's subscriptions, so its events cannot end this
    // one.
    _block = std::make_unique<Object>();
    BlockingImage->SetEnabled(true);
    if (has(ScreenBlockType::UntilOverlayOpen))
        ReleaseOn(Nav::Overlay()->Opened);
    if (has(ScreenBlockType::UntilAdStart)) {
        ReleaseOn(OrvAd::AdStarted);
        ReleaseOn(OrvAd::AdRequestResult);
    }
    if (has(ScreenBlockType::UntilPanelOpen))
        ReleaseOn(Nav::Panel()->Opened);
    if (has(ScreenBlockType::UntilPopupOpen))
        ReleaseOn(Nav::Popup()->Opened);
}

void ScreenBlockController::RemoveScreenBlock() {
    _block.reset();
    BlockingImage->SetEnabled(false);
}

} // namespace Game
