/*
 * Decides, for a request to start an ad, whether the ad plays or something else takes its place.
 * Banners and rewarded videos are handed on directly, while an interstitial goes through a chain
 * in StartInterstitial: cooldown, rate-us prompt, special offer, then the ad itself. The first
 * step that applies ends the chain and leaves its name in _lastStartInterstitialResult. Counters
 * in PlayerData decide when the prompt is due and which offer has its turn.
 */
#include "services/ads/GameAdController.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "engine/core/DateTime.h"
#include "framework/OrvLog.h"
#include "progression/shop/PremiumShopController.h"
#include "services/ads/OrvAd.h"
#include "services/rating/RateUsController.h"

namespace Game {

using namespace Engine;
using namespace Orvanta;

namespace {

const OrvLog Log{"AdController", DebugLevels::Debug};

constexpr const char* SantaPack = "velotrix_eq_santa";
constexpr const char* HalloweenPack = "velotrix_eq_halloween";

bool IsUnlocked(const std::string& packId) {
    return PlayerData::Instance().UnlockedPacks().Contains(packId);
}

/// The regional VIP pack; empty when the premium shop has none for the player.
std::string RegionalPackId() {
    const VipItems* group = PremiumShopController::GetVipItemGroup();
    const VipPackData* pack = group ? group->GetRegionalItem(PlayerData::Instance().PlayerRegion()) : nullptr;
    return pack ? pack->PackId : std::string();
}

// Having no regional pack counts as owning it, so such a player is not offered the starter pack.
bool RegionalPackOwned() {
    const std::string packId = RegionalPackId();
    return packId.empty() || IsUnlocked(packId);
}

} // namespace

Ref<GameAdController> GameAdController::Instance() {
    return FindSceneInstance<GameAdController>();
}

bool GameAdController::StartAd(AdFormat format, const std::string& reason) {
    HasLayer();
    switch (format) {
    case AdFormat::Banner: return StartBannerAd();
    case AdFormat::Interstitial: return StartInterstitial();
    case AdFormat::RewardedVideo: Layer().StartRewardedVideo(reason, OrvAd::DefaultAdUnitKey); return true;
    default: return true;
    }
}

// A costume pack counts only while its season is switched on. With the shop initialized, Christmas
// on and the Santa pack missing give true; both seasons off and the regional pack owned give
// false. Until the shop is initialized, the player's ad state answers instead.
bool GameAdController::HasOfferLeft() {
    const GameConfig& config = GameConfig::Instance();
    if (!PremiumShopController::IsInitialized())
        return OrvPlayerData::IsAdsActive();
    const bool allOwned = RegionalPackOwned() && (!config.ChristmasCostumeActive || IsUnlocked(SantaPack)) &&
                          (!config.HalloweenCostumeActive || IsUnlocked(HalloweenPack));
    return !allOwned;
}

std::vector<std::string> GameAdController::OpenOffers() {
    const GameConfig& config = GameConfig::Instance();
    std::vector<std::string> offers;
    if (config.ChristmasCostumeActive && !IsUnlocked(SantaPack))
        offers.emplace_back("SantaPack");
    if (config.HalloweenCostumeActive && !IsUnlocked(HalloweenPack))
        offers.emplace_back("HalloweenPack");
    if (!RegionalPackOwned())
        offers.emplace_back("StarterPack");
    return offers;
}

bool GameAdController::StartInterstitial() {
    if (!PassesCooldown())
        return false;
    PlayerData& player = PlayerData::Instance();
    const GameConfig& config = GameConfig::Instance();
    // Every request past the cooldown counts, whatever takes its place.
    player.SetTotalInterstitialCount(player.TotalInterstitialCount() + 1);

    const int rateUsPlayCount = RateUsController::Instance().RateUsTotalPlayCount;
    // The two counts must be equal, so with a setting of 5 the fifth counted request brings the
    // prompt and the sixth does not.
    if (!OrvPlayerData::IsVip() && !config.ShowInMainMenu && player.TotalInterstitialCount() == rateUsPlayCount) {
        Log.Info("Show RateUs", "StartAd");
        InvokeInterstitialCantBeWatched();
        RateUsController::Instance().Show();
        // Restarts the cooldown, so that no interstitial follows right behind the prompt.
        SetNextTimeInterstitialWillBeWatched(DateTime::UtcNow() +
                                             TimeSpan::FromSeconds(_interstitialCooldown->Value()));
        _lastStartInterstitialResult = "RateUs";
        return false;
    }

    // An interval of 0 is never divided by: it matches only a count of 0.
    const int interval = config.SpInterval;
    const int plays = player.SessionPlayCount();
    const bool offerDue = interval != 0 ? plays % interval == 0 : plays == 0;
    if (config.SpEnabled && config.SpInterstitialBlockEnabled && !config.ShowInMainMenu && HasOfferLeft() && offerDue) {
        const std::vector<std::string> offers = OpenOffers();
        // HasOfferLeft can be true before the shop is initialized although no offer is open; the
        // interstitial then goes ahead.
        if (!offers.empty()) {
            const int shown = player.SpecialOfferDisplayCount();
            // The display count rotates through the open offers: with SantaPack and StarterPack
            // open, a count of 3 gives 3 % 2 = 1, which is StarterPack, and the next one is
            // SantaPack.
            _lastStartInterstitialResult = offers[static_cast<size_t>(shown) % offers.size()];
            player.SetSpecialOfferDisplayCount(shown + 1);
            return false;
        }
    }

    if (!Layer().StartInterstitialAd(OrvAd::DefaultAdUnitKey)) {
        _lastStartInterstitialResult = "AdFailed";
        return false;
    }
    _lastStartInterstitialResult = "AdStarted";
    Log.Info("Interstitial can be watched now: " + FormatGeneral(NextTimeInterstitialWillBeWatched()));
    // The layer has only scheduled the show at this point, so subscribing now is early enough to
    // hear how it ends.
    SubscribeInterstitialFinished();
    return true;
}

} // namespace Game
