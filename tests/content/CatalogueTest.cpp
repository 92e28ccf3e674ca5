#include "content/items/Catalogue.h"
#include "content/items/LootTable.h"

#include "content/characters/CharacterMesh.h"
#include "content/stadiums/StadiumLooks.h"
#include "content/stadiums/StadiumStyle.h"
#include "data/config/ConfigDefaults.h"
#include "engine/core/Assets.h"
#include "engine/core/Json.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/text/Localization.h"
#include "support/EngineTest.h"
#include "support/Held.h"

using namespace Engine;
using namespace Game;

namespace {

class CatalogueTest : public EngineTest {
protected:
    static std::size_t MatchTriangles(const Mesh& mesh) {
        return (mesh.At(MeshDetail::Distant).Indices.size() + mesh.At(MeshDetail::Silhouette).Indices.size()) / 3;
    }

    Catalogue Items = Catalogue::Load({});

    /// In the order of `CustomizationTypes`.
    std::array<const CustomizationItemCollection*, 4> Kinds{&Items.Hats, &Items.Uniforms, &Items.Balls,
                                                            &Items.Stadiums};
};

} // namespace

TEST_F(CatalogueTest, ItemsAreNumberedInOrderWithNamesOfTheirOwnAndIcons) {
    // At least what the item lists, the lootboxes and the seasons name; the premium packs' own items may follow.
    EXPECT_GE(Items.Hats.Items.size(), 46U);
    EXPECT_GE(Items.Uniforms.Items.size(), 43U);
    EXPECT_GE(Items.Balls.Items.size(), 30U);
    EXPECT_GE(Items.Stadiums.Items.size(), 11U);
    for (const CustomizationItemCollection* kind : Kinds) {
        std::set<std::string> names;
        ASSERT_FALSE(kind->Items.empty());
        for (const auto& item : kind->Items) {
            EXPECT_EQ(item->Id, std::ssize(names)) << item->Name;
            EXPECT_TRUE(names.insert(item->Name).second) << item->Name;
            EXPECT_TRUE(item->Icon && item->Icon->Source) << item->Name;
        }
    }
}

TEST_F(CatalogueTest, EveryItemsNameIsTranslatedIntoEveryLanguage) {
    std::vector<const CustomizationItemData*> items;
    for (const CustomizationItemCollection* kind :
         {&Items.Hats, &Items.Uniforms, &Items.Balls, &Items.Stadiums, &Items.Bodies, &Items.Environments}) {
        for (const auto& item : kind->Items)
            items.push_back(item.get());
    }
    EXPECT_EQ(Items.Hats.Items.at(2)->NameTerm, "Hats/BobbleHat");
    for (const Localization::Language& language : Localization::Languages()) {
        const Json terms = Assets::ReadJson("terms/" + std::string(language.Code) + ".json");
        for (const CustomizationItemData* item : items) {
            EXPECT_TRUE(terms[item->NameTerm].AsString().has_value()) << language.Code << ": " << item->NameTerm;
            if (language.Code == "en") {
                EXPECT_EQ(terms[item->NameTerm].AsString(), item->Name);
            }
        }
    }
}

// The lists say how an item is obtained once unlocking follows them; until then the catalogue must say the same.
TEST_F(CatalogueTest, TiersAndUnlocksAgreeWithTheConfiguredLists) {
    const std::pair<std::string, RequirementType> lists[] = {
        {ConfigDefaults::ProgressItems(), RequirementType::NewProgressSystem},
        {ConfigDefaults::PricedItems(), RequirementType::Coin},
        {ConfigDefaults::RewardedItems(), RequirementType::Ad}};
    std::set<const CustomizationItemData*> listed;
    for (const auto& [list, unlock] : lists) {
        for (const Json& entry : Json::Parse(list).value().Items()) {
            const auto& items = Kinds.at(*entry["Type"].AsInt())->Items;
            const auto id = static_cast<std::size_t>(*entry["Id"].AsInt());
            ASSERT_LT(id, items.size()) << entry.ToText();
            const CustomizationItemData& item = *items[id];
            EXPECT_EQ(static_cast<int>(item.Tier), entry["Tier"].AsInt()) << item.Name;
            EXPECT_EQ(item.RequirementType, unlock) << item.Name;
            EXPECT_TRUE(listed.insert(&item).second) << item.Name << " is listed twice";
        }
    }
    EXPECT_EQ(listed.size(), 33U + 37U + 39U);

    // What no list names is earned by playing, or comes with a pack.
    for (const CustomizationItemCollection* kind : Kinds) {
        for (const auto& item : kind->Items) {
            const bool earned = item->RequirementType == RequirementType::Level || !item->SetPieceOf.empty();
            EXPECT_TRUE(earned || listed.contains(item.get())) << item->Name;
        }
    }
    // Only the first of each kind is owned from the start, so the hat worn from the start has to come with level 1.
    const CustomizationItemData& wornAtStart = *Items.Hats.Items.at(1);
    EXPECT_EQ(wornAtStart.RequirementType, RequirementType::Level);
    EXPECT_EQ(wornAtStart.Level, 1);
}

// Every stadium shows the same pitch and stands; only what lies around them may add to what a match draws.
TEST_F(CatalogueTest, StadiumsDifferInGroundAndSkyAndKeepTheirSceneryCheap) {
    std::set<std::uint64_t> looks;
    for (const Json& entry : Assets::ReadJson("catalogue/stadiums.json").Items()) {
        const std::string name = Held(entry["name"].AsString());
        std::uint64_t look = 0;
        for (const StadiumLooks::Piece& piece :
             StadiumLooks::Pieces(FindStadiumStyle(Held(entry["style"].AsString())))) {
            if (piece.Kind == StadiumPiece::Kinds::Scenery) {
                // It fills much of the screen behind the stands, so it is drawn in its finer detail.
                EXPECT_LT(piece.Shape->At(MeshDetail::Near).Indices.size() / 3, 3000U) << name;
            }
            if (piece.Kind != StadiumPiece::Kinds::Ground)
                continue;
            for (const Vertex& vertex : piece.Shape->At(MeshDetail::Distant).Vertices)
                look = look * 31 + vertex.Tint.ToPixel();
        }
        EXPECT_TRUE(looks.insert(look).second) << name << " has the ground of another stadium";
    }
}

// Ten of each are drawn in every frame of a match, together with their shadows.
TEST_F(CatalogueTest, FiguresAndHatsAreCheapFromTheMatchCamera) {
    EXPECT_LT(MatchTriangles(Mesh([](MeshBuilder& mesh) { CharacterMesh::AddFigure(mesh, {}); })), 1000U);
    for (const auto& item : Items.Hats.Items) {
        const SceneObject& hat = static_cast<HatItemData&>(*item).RegularModel.Instantiate();
        EXPECT_LT(MatchTriangles(*hat.GetInChildren<MeshRenderer>()->Shape), 900U) << item->Name;
    }
}

// Whoever owns everything still gets a prize, and every level rolls a tier that the table has.
TEST_F(CatalogueTest, TheLootTableHoldsEveryItemAndEndsInCoins) {
    const LootData loot = LoadLootTable(Items);
    std::size_t items = 0;
    for (const auto& [tier, entry] : loot.LootablesDictionary) {
        for (const SharedLootable& lootable : entry.Lootables) {
            if (lootable->CustomizationItem()) {
                ++items;
                EXPECT_EQ(lootable->Tier(), tier) << lootable->LootMessage();
            }
        }
    }
    std::size_t listed = 0;
    for (const CustomizationItemCollection* kind : Kinds)
        listed += std::ranges::count_if(kind->Items, [](const auto& item) { return !item->IsPremiumItem; });
    EXPECT_EQ(items, listed);

    ASSERT_TRUE(loot.LootablesDictionary.ContainsKey(0));
    const auto& coins = loot.LootablesDictionary.At(0).Lootables;
    EXPECT_TRUE(std::ranges::any_of(
        coins, [](const SharedLootable& lootable) { return !lootable->CustomizationItem() && lootable->IsViable(); }));
    for (const int level : {1, 5, 6, 30, 500}) {
        const std::vector<TierEntry> tiers = loot.GetTiers(level);
        ASSERT_FALSE(tiers.empty()) << level;
        EXPECT_EQ(tiers.back().Probablity, 1.0f) << level;
    }
}
