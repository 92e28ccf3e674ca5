#pragma once

#include "progression/customization/CustomizationController.h"
#include "progression/shop/PremiumShopController.h"

/// Puts a customization controller and a premium shop, neither initialised, into the scene. There are hats, uniforms
/// and balls 0 to 5 without art. Number 4 of each makes up the pack "br", and number 5 the rest of the world's, "row".
struct SmallCatalogue {
    static constexpr int BrazilId = 4;
    static constexpr int WorldId = 5;

    SmallCatalogue() {
        using namespace Game;
        VipPackData brazil{.PackId = "br", .Region = "BR", .SetBonuses = {.SpeedBonus = 0.1f, .IncomeBonus = 0.5f}};
        VipPackData world{.PackId = "row", .SetBonuses = {.AgilityBonus = 0.2f}};
        for (int id = 0; id <= WorldId; ++id) {
            const std::initializer_list<CustomizationItemData*> pieces = {
                &Items.HatCollection.Add<HatItemData>(id), &Items.UniformCollection.Add<UniformItemData>(id),
                &Items.BallCollection.Add<BallItemData>(id)};
            if (id < BrazilId)
                continue;
            VipPackData& pack = id == BrazilId ? brazil : world;
            for (CustomizationItemData* piece : pieces) {
                piece->IsPremiumItem = true;
                piece->SetPieceOf = pack.PackId;
                pack.Customizations.emplace_back(piece);
            }
        }
        Items.FieldCollection.Add<GameFieldItemData>(0);
        Items.BodyCollection.Add<BodyItemData>(0);
        Shop.VipItemGroups.Add(1, {.RegionalDictionary = {{"BR", brazil}}, .RestOfTheWorld = world});
    }

    Engine::Ref<Game::HatItemData> Hat(int id) const { return Items.GetCustomizationItem<Game::HatItemData>(id); }
    Engine::Ref<Game::UniformItemData> Uniform(int id) const {
        return Items.GetCustomizationItem<Game::UniformItemData>(id);
    }

    Game::CustomizationController& Items = Engine::Scene::Create("Items").Add<Game::CustomizationController>();
    Game::PremiumShopController& Shop = Engine::Scene::Create("Shop").Add<Game::PremiumShopController>();
};
