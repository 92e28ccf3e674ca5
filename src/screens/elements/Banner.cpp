/*
 * Passes a banner's visibility on to the ad controller, if there is one.
 */
#include "screens/elements/Banner.h"

#include "services/ads/AdController.h"

namespace Game {

void ToggleBanner(bool show) {
    if (const Engine::Ref<Orvanta::AdController> ads = Orvanta::AdController::TryInstance())
        ads->ToggleBannerVisibility(show);
}

} // namespace Game
