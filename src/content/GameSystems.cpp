/*
 * Creates the systems behind a match and hands them their content: collections, loot, quests, shop
 * pictures, bot names, flags, and the settings for ads and attribution. AddTo drives it all from
 * one loaded catalogue, whose parts are moved out along the way, so the order of its steps
 * matters. The ad units and attribution settings are looked up in the deployment by key.
 */
#include "content/GameSystems.h"

#include "content/characters/CharacterTemplates.h"
#include "content/items/Catalogue.h"
#include "content/items/LootTable.h"
#include "content/sounds/Sounds.h"
#include "content/ui/theme/Theme.h"
#include "data/config/Deployment.h"
#include "engine/core/Assets.h"
#include "leagues/LeaderboardController.h"
#include "match/GameController.h"
#include "match/SimulationConfig.h"
#include "match/teams/NameController.h"
#include "progression/customization/CustomizationController.h"
#include "progression/energy/EnergyController.h"
#include "progression/lootboxes/LootboxController.h"
#include "progression/quests/QuestController.h"
#include "progression/shop/PremiumShopController.h"
#include "services/ads/GameAdController.h"
#include "services/ads/OrvAd.h"
#include "services/attribution/ZubGMAppsFlyerController.h"
#include "ui/localisation/LocalizationParamsManager.h"

#include <fmt/core.h>

namespace Game::GameSystems {

using namespace Engine;

namespace {

// Takes the catalogue by value and moves six collections out of it. The VIP groups are not among
// them and would be lost with the parameter, so the caller has to take them first.
void Stock(CustomizationController& controller, Catalogue catalogue) {
    controller.HatCollection = std::move(catalogue.Hats);
    controller.UniformCollection = std::move(catalogue.Uniforms);
    controller.BallCollection = std::move(catalogue.Balls);
    controller.FieldCollection = std::move(catalogue.Stadiums);
    controller.EnvironmentCollection = std::move(catalogue.Environments);
    controller.BodyCollection = std::move(catalogue.Bodies);
}

/// The quests on offer, each with its picture.
void Stock(QuestController& quests) {
    // Read once and used twice: parsed into the quests, then walked by difficulty for the
    // pictures, which are keyed by quest id.
    const Json collection = Assets::ReadJson("catalogue/quests.json");
    quests.Collection = QuestCollection::Parse(collection);
    for (const char* difficulty : {"Easy", "Medium", "Hard"}) {
        for (const Json& entry : collection[difficulty].Items()) {
            const std::string id = entry["Id"].AsString().value_or("");
            // An entry without an icon gets the one called "quests"; where an id occurs twice, the
            // later picture stays.
            quests.QuestIcons[id] = Theme::Icon(entry["Icon"].AsString().value_or("quests"));
        }
    }
}

/// The units of one platform, from the deployment's settings.
Orvanta::OrvAd::PlatformSettings AdUnits(const std::string& platform) {
    using Orvanta::OrvAd;
    // Puts the key together from format and platform: "Banner" on "Android" looks up
    // adBannerUnitAndroid, and "Rewarded" on "Ios" adRewardedUnitIos.
    const auto unit = [&platform](const char* format) {
        OrvAd::AdUnit ad;
        ad.UnitIds.Add(OrvAd::DefaultAdUnitKey,
                       Orvanta::Deployment::Setting(fmt::format("ad{}Unit{}", format, platform)));
        return ad;
    };
    return {.Enabled = true,
            .Banner = unit("Banner"),
            .Interstitial = unit("Interstitial"),
            .RewardedVideo = unit("Rewarded")};
}

void AddAds(SceneObject& systems) {
    SceneObject& ads = systems.AddChild("Ads");
    auto& layer = ads.Add<Orvanta::OrvAd>();
    layer.Android = AdUnits("Android");
    layer.Ios = AdUnits("Ios");
    ads.Add<GameAdController>().Ads = &layer;
}

} // namespace

void AddFlags(CountryFlagsContainer& flags) {
    flags.DefaultFlag = Theme::Flag(CountryFlagsContainer::UnknownCountry);
    for (const std::string& code : Theme::FlagCountries())
        flags.Flags.Set(code, Theme::Flag(code));
}

void AddTo(SceneObject& scene) {
    SceneObject& systems = scene.AddChild("Systems");
    Catalogue catalogue = Catalogue::Load(CharacterTemplates::Body());
    // The loot table needs the catalogue whole, so it is loaded before anything is moved out.
    systems.Add<LootboxController>().Loot = LoadLootTable(catalogue);
    // Kept aside because the next line gives the catalogue away, while the shop takes these groups
    // after that.
    SerializableDictionary<int, VipItems> vipGroups = std::move(catalogue.VipGroups);
    Stock(systems.Add<CustomizationController>(), std::move(catalogue));
    PremiumShopController& shop = systems.Add<PremiumShopController>();
    shop.VipItemGroups = std::move(vipGroups);
    shop.CurrencySprites["Coin"] = Theme::Icon("coin");
    const char* const coinPictures[] = {"coin", "coins", "coin-bag", "coin-chest"};
    // Packs count from 1 and pictures from 0: velotrix_coinpack1 gets "coin" and
    // velotrix_coinpack4 "coin-chest". The bound must match the length of the array.
    for (int index = 0; index < 4; ++index)
        shop.CurrencySprites["velotrix_coinpack" + std::to_string(index + 1)] = Theme::Icon(coinPictures[index]);
    systems.Add<EnergyController>();
    systems.Add<NameController>().BotNameDatabaseText = Assets::ReadText("names/bots.txt");
    AddFlags(systems.Add<LeaderboardController>().CountryFlags);
    Stock(systems.Add<QuestController>());
    AddAds(systems);
    auto& attribution = systems.AddChild("Attribution").Add<ZubGMAppsFlyerController>();
    attribution.DevToken = Orvanta::Deployment::Setting("attributionDevKey");
    attribution.AndroidAppId = Orvanta::Deployment::Setting("attributionAppId");
    Sounds::AddTo(systems);
    SceneObject& controller = scene.AddChild("GameController");
    controller.Add<LocalizationParamsManager>();
    controller.Add<GameController>();
    controller.Add<SimulationConfig>();
}

} // namespace Game::GameSystems
