#include "content/items/Catalogue.h"

#include "content/characters/CharacterMesh.h"
#include "data/config/ConfigDefaults.h"
#include "engine/core/Json.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "support/EngineTest.h"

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
            // TODO: expect every listed item once the catalogue is complete.
            if (id >= items.size())
                continue;
            const CustomizationItemData& item = *items[id];
            EXPECT_EQ(static_cast<int>(item.Tier), entry["Tier"].AsInt()) << item.Name;
            EXPECT_EQ(item.RequirementType, unlock) << item.Name;
            EXPECT_TRUE(listed.insert(&item).second) << item.Name << " is listed twice";
        }
    }
    EXPECT_GT(listed.size(), 20U);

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

// Ten of each are drawn in every frame of a match, together with their shadows.
TEST_F(CatalogueTest, FiguresAndHatsAreCheapFromTheMatchCamera) {
    EXPECT_LT(MatchTriangles(Mesh([](MeshBuilder& mesh) { CharacterMesh::AddFigure(mesh, {}); })), 1000U);
    for (const auto& item : Items.Hats.Items) {
        const SceneObject& hat = static_cast<HatItemData&>(*item).RegularModel.Instantiate();
        EXPECT_LT(MatchTriangles(*hat.GetInChildren<MeshRenderer>()->Shape), 900U) << item->Name;
    }
}
