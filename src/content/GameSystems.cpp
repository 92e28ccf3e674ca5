#include "content/GameSystems.h"

#include "content/characters/CharacterTemplates.h"
#include "content/items/Catalogue.h"
#include "content/sounds/Sounds.h"
#include "engine/core/Assets.h"
#include "leagues/OrvLeaderboardController.h"
#include "match/GameController.h"
#include "match/teams/NameController.h"
#include "progression/customization/CustomizationController.h"
#include "progression/shop/PremiumShopController.h"

namespace Game::GameSystems {

using namespace Engine;

namespace {

void Stock(CustomizationController& controller, Catalogue catalogue) {
    controller.HatCollection = std::move(catalogue.Hats);
    controller.UniformCollection = std::move(catalogue.Uniforms);
    controller.BallCollection = std::move(catalogue.Balls);
    controller.FieldCollection = std::move(catalogue.Stadiums);
    controller.EnvironmentCollection = std::move(catalogue.Environments);
    controller.BodyCollection = std::move(catalogue.Bodies);
}

} // namespace

void AddTo(SceneObject& scene) {
    SceneObject& systems = scene.AddChild("Systems");
    Stock(systems.Add<CustomizationController>(), Catalogue::Load(CharacterTemplates::Body()));
    systems.Add<PremiumShopController>(); // TODO: its VipItemGroups
    systems.Add<NameController>().BotNameDatabaseText = Assets::ReadText("names/bots.txt");
    systems.Add<Orvanta::OrvLeaderboardController>(); // TODO: the game's LeaderboardController in its place
    // TODO: Orvanta::GameBaseUiController with its six views
    Sounds::AddTo(systems);
    scene.AddChild("GameController").Add<GameController>();
}

} // namespace Game::GameSystems
