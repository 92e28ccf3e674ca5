/*
 * Builds the lootbox prizes from the catalogue and a JSON file. LoadLootTable reads the list of
 * grades first, because every item's grade comes from its tier's place in that list. It then files
 * the coins and the catalogue's items under their tiers through AddTo, and last copies the tiers
 * for each range of levels.
 */
#include "content/items/LootTable.h"

#include "content/items/Catalogue.h"
#include "content/ui/theme/Theme.h"
#include "engine/core/Assets.h"
#include "engine/core/Json.h"

#include <stdexcept>

namespace Game {
using namespace Engine;

namespace {

LootGrade GradeNamed(const std::string& name) {
    constexpr std::pair<const char*, LootGrade> grades[] = {
        {"Common", LootGrade::Common}, {"Rare", LootGrade::Rare}, {"SuperRare", LootGrade::SuperRare}};
    for (const auto& [text, grade] : grades) {
        if (name == text)
            return grade;
    }
    throw std::runtime_error("loot.json: no grade is named " + name);
}

// The item's type picks the class of the prize. The prize is given a bare pointer, not a share in
// owning the item.
SharedLootable MakeLootable(const std::shared_ptr<CustomizationItemData>& item, LootGrade grade) {
    switch (item->ItemType) {
    case CustomizationTypes::Ball: return std::make_shared<LootableBall>(grade, item.get());
    case CustomizationTypes::Stadium: return std::make_shared<LootableField>(grade, item.get());
    case CustomizationTypes::Hat: return std::make_shared<LootableHat>(grade, item.get());
    case CustomizationTypes::Jersey: return std::make_shared<LootableUniform>(grade, item.get());
    default: return nullptr;
    }
}

// A tier gets its list when its first prize arrives, so a tier without prizes has no entry at all.
void AddTo(LootData& data, int tier, SharedLootable lootable) {
    if (!data.LootablesDictionary.ContainsKey(tier))
        data.LootablesDictionary.Add(tier, {});
    data.LootablesDictionary.At(tier).Lootables.push_back(std::move(lootable));
}

} // namespace

LootData LoadLootTable(const Catalogue& catalogue) {
    const Json table = Json::Parse(Assets::ReadText("catalogue/loot.json")).value();
    std::vector<LootGrade> grades;
    for (const Json& grade : table["grades"].Items())
        grades.push_back(GradeNamed(grade.AsString().value()));
    const auto gradeOf = [&](int tier) {
        // Tiers beyond the list take its last grade: with three grades, tier 6 gets the one at
        // index 2.
        return grades.at(static_cast<std::size_t>(std::clamp(tier, 0, static_cast<int>(grades.size()) - 1)));
    };

    LootData data;
    const Json& coins = table["coins"];
    const int coinTier = coins["tier"].AsInt().value();
    // The coins go in before any item, so they are the first prize in their tier's list.
    AddTo(data, coinTier,
          std::make_shared<LootableCoin>(GradeNamed(coins["grade"].AsString().value()),
                                         Theme::Icon(coins["icon"].AsString().value()), coinTier));
    // By tier, so that the dictionary's order is that of the tiers.
    for (int tier = 0; tier <= static_cast<int>(ItemTier::Tier7); ++tier) {
        for (const CustomizationItemCollection* collection :
             {&catalogue.Hats, &catalogue.Uniforms, &catalogue.Balls, &catalogue.Stadiums}) {
            for (const std::shared_ptr<CustomizationItemData>& item : collection->Items) {
                // Premium items are left out and so can't be won from this table.
                if (static_cast<int>(item->Tier) == tier && !item->IsPremiumItem)
                    AddTo(data, tier, MakeLootable(item, gradeOf(tier)));
            }
        }
    }

    for (const Json& range : table["levels"].Items()) {
        LevelRangeTiers levels{range["start"].AsInt().value(), range["end"].AsInt().value(), {}};
        // Each entry is a pair whose order matters: a fractional number first, then a whole one.
        for (const Json& entry : range["tiers"].Items())
            levels.Tiers.push_back({entry[0].AsFloat().value(), entry[1].AsInt().value()});
        data.LevelRangeTiersList.push_back(std::move(levels));
    }
    return data;
}

} // namespace Game
