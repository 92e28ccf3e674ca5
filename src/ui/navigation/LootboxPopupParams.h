#pragma once

#include "ui/navigation/PopupParams.h"

#include <memory>

namespace Game {

class Lootable;

struct LootboxPopupParams : Orvanta::PopupParams {
    LootboxPopupParams(bool enforceAd, int tier, std::shared_ptr<Game::Lootable> lootable)
        : PopupParams("LootBoxPopup"), Lootable(std::move(lootable)), EnforceAd(enforceAd), Tier(tier) {}

    std::shared_ptr<Game::Lootable> Lootable; ///< The prize inside.
    bool EnforceAd;                           ///< Opens only through a rewarded video.
    int Tier;
};

} // namespace Game
