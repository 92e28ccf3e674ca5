/*
 * Decides when a VIP pack is offered and which one. ScheduleForLevel leaves a mark in the player's
 * data, and TakeDue later picks from the packs for sale at that moment and clears it. PanelOf then
 * turns the pick into a panel name.
 */
#include "match/flow/SpecialOffers.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "progression/shop/PremiumShopController.h"

#include <vector>

namespace Game::SpecialOffers {
namespace {

/// A pack that the group lacks cannot be offered.
bool IsForSale(const VipPackData* pack) {
    return pack && !PlayerData::Instance().UnlockedPacks().Contains(pack->PackId);
}

bool IsRegionalPackForSale() {
    const VipItems* group = PremiumShopController::GetVipItemGroup();
    return group && IsForSale(group->GetRegionalItem(PlayerData::Instance().PlayerRegion()));
}

bool IsPackForSale(const std::string& packId) {
    const VipItems* group = PremiumShopController::GetVipItemGroup();
    return group && IsForSale(group->GetVipItemById(packId));
}

// The order matters, since TakeDue uses the position in this list to take turns: seasonal packs
// first, the regional one last.
std::vector<Offer> ApplicableOffers() {
    const GameConfig& config = GameConfig::Instance();
    std::vector<Offer> offers;
    if (config.ChristmasCostumeActive && IsPackForSale("velotrix_eq_santa"))
        offers.push_back(Offer::SantaPack);
    if (config.HalloweenCostumeActive && IsPackForSale("velotrix_eq_halloween"))
        offers.push_back(Offer::HalloweenPack);
    if (IsRegionalPackForSale())
        offers.push_back(Offer::StarterPack);
    return offers;
}

} // namespace

std::string PanelOf(Offer offer) {
    if (!PremiumShopController::IsInitialized())
        return "StarterPackPanel";
    switch (offer) {
    case Offer::SantaPack: return "PremiumShopSantaPackPanel";
    case Offer::HalloweenPack: return "PremiumShopHalloweenPackPanel";
    default: return "PremiumShopStarterPackPanel";
    }
}

void ScheduleForLevel() {
    const GameConfig& config = GameConfig::Instance();
    PlayerData& player = PlayerData::Instance();
    // Packs can only be looked up once the shop is initialised; until then, active ads decide.
    const bool hasSomethingToBuy =
        PremiumShopController::IsInitialized() ? IsRegionalPackForSale() : PlayerData::IsAdsActive();
    if (!config.SpEnabled || player.Level() <= config.SpMinLevel || !hasSomethingToBuy)
        return;
    // The test for zero must come first, as it guards the modulo. An interval of 5 marks levels 10
    // and 15, provided they lie above SpMinLevel.
    if (config.SpLevelInterval != 0 && player.Level() % config.SpLevelInterval == 0)
        player.SetShowSpecialOffer(true);
}

std::optional<Offer> TakeDue() {
    PlayerData& player = PlayerData::Instance();
    if (!GameConfig::Instance().SpEnabled || !player.ShowSpecialOffer())
        return std::nullopt;
    const std::vector<Offer> offers = ApplicableOffers();
    // The mark and the count stay as they are, so the offer remains due for a later call.
    if (offers.empty())
        return std::nullopt;
    const int shown = player.SpecialOfferDisplayCount();
    player.SetSpecialOfferDisplayCount(shown + 1);
    player.SetShowSpecialOffer(false);
    // Uses the count from before this showing: with three packs, counts 0, 1, 2 and 3 give the
    // first, second, third and first again.
    return offers[static_cast<std::size_t>(shown) % offers.size()];
}

} // namespace Game::SpecialOffers
