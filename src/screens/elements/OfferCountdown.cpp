/*
 * Reads the saved expiry time of the offer and renews it for SpCooldown minutes once it has
 * passed, so merely asking can write to PlayerData.
 */
#include "screens/elements/OfferCountdown.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "framework/TimeUtility.h"

namespace Game::OfferCountdown {
using namespace Engine;

TimeSpan Remaining() {
    PlayerData& player = PlayerData::Instance();
    // Read once, so a renewed period starts at its full length.
    const DateTime now = DateTime::UtcNow();
    TimeSpan remaining = player.StarterPackOfferExpireTime() - now;
    if (remaining.TotalSeconds() < 0) {
        player.SetStarterPackOfferExpireTime(now + TimeSpan::FromMinutes(GameConfig::Instance().SpCooldown));
        remaining = player.StarterPackOfferExpireTime() - now;
    }
    return remaining;
}

std::string RemainingText() {
    return TimeUtility::ToFormattedString(Remaining());
}

} // namespace Game::OfferCountdown
