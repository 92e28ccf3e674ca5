/*
 * Looks VIP packs up by region or by id, and lists them with the given region's pack ahead of the
 * other regions'. The results point into the group's own containers, so the group must outlive
 * them.
 */
#include "progression/shop/VipItems.h"

#include "engine/core/Text.h"

namespace Game {
namespace {

const VipPackData* OwnPack(const VipPackDictionary& regionalPacks, const std::string& region) {
    // The trim only tests for blank; a code with a space around it is looked up as it is.
    return Engine::Text::Trim(region).empty() ? nullptr : regionalPacks.TryGetValue(region);
}

} // namespace

std::vector<const VipPackData*> VipItems::GetVipItems(const std::string& primaryRegion) const {
    std::vector<const VipPackData*> packs;
    for (const auto& [id, pack] : NoneRegionalDictionary)
        packs.push_back(&pack);
    const VipPackData* primary = OwnPack(RegionalDictionary, primaryRegion);
    if (primary)
        packs.push_back(primary);
    for (const auto& [region, pack] : RegionalDictionary) {
        // Comparing addresses skips the pack added above: with FR as primary among DE, FR and US,
        // FR comes first and is not listed again.
        if (&pack != primary)
            packs.push_back(&pack);
    }
    if (RestOfTheWorld)
        packs.push_back(&*RestOfTheWorld);
    return packs;
}

const VipPackData* VipItems::GetRegionalItem(const std::string& region) const {
    if (const VipPackData* pack = OwnPack(RegionalDictionary, region))
        return pack;
    return RestOfTheWorld ? &*RestOfTheWorld : nullptr;
}

const VipPackData* VipItems::GetVipItemById(const std::string& id) const {
    // The keys here are country codes, so a pack id has to be searched for among the values.
    for (const auto& entry : RegionalDictionary) {
        if (entry.second.PackId == id)
            return &entry.second;
    }
    if (const VipPackData* pack = NoneRegionalDictionary.TryGetValue(id))
        return pack;
    return RestOfTheWorld && RestOfTheWorld->PackId == id ? &*RestOfTheWorld : nullptr;
}

} // namespace Game
