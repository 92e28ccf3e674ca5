/*
 * Takes the packs' fallback price from the game config on each call.
 */
#include "progression/shop/VipPackData.h"

#include "data/GameConfig.h"

namespace Game {

float VipPackData::DefaultPrice() {
    return GameConfig::Instance().PSPackDefaultPrice;
}

} // namespace Game
