#pragma once

#include "services/ads/AdController.h"

namespace Game {

/// The game's ad policy: the rate-us prompt and the special offers take the place of some interstitials.
class GameAdController : public Orvanta::AdController {
public:
    /// The scene's one.
    static Engine::Ref<GameAdController> Instance();

    bool StartAd(Orvanta::AdFormat format, const std::string& reason) override;

private:
    bool StartInterstitial();
    /// Whether the player still lacks one of the packs that the offers sell.
    static bool HasOfferLeft();
    /// The offers that could take the interstitial's place, in the order in which they take turns.
    static std::vector<std::string> OpenOffers();
};

} // namespace Game
