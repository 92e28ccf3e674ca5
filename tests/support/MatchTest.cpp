/*
 * Sets up a real match on a test scene and steers it directly. StartMatch builds the stage if
 * there is none, prepares both teams and kicks off; the helpers then move characters, ball and
 * finger while the test runs frames. They reach the match through the SceneController and
 * DragHandler singletons, so a stage must stand before they are called.
 */
#include "support/MatchTest.h"

#include "characters/botai/AIController.h"
#include "characters/input/DragHandler.h"
#include "content/MatchStage.h"
#include "content/characters/CharacterTemplates.h"
#include "content/items/Catalogue.h"
#include "engine/animation/StateMachine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "match/GameController.h"
#include "match/SceneController.h"
#include "match/difficulty/DifficultyController.h"
#include "match/teams/TeamDataFactory.h"
#include "progression/customization/CustomizationController.h"

using namespace Engine;
using namespace Game;

namespace {

/// Keeps the match's books, but never starts the application.
class DormantGameController final : public GameController {
public:
    void OnCreate() override {}
    void OnStart() override {}
    void OnDestroy() override {}
};

} // namespace

Camera& AddMatchStage(SceneObject& root) {
    root.Add<DormantGameController>();
    // The collections are copied into the controller, so the local catalogue may go when the
    // function returns.
    Catalogue catalogue = Catalogue::Load(CharacterTemplates::Body());
    auto& items = root.Add<CustomizationController>();
    items.HatCollection = catalogue.Hats;
    items.UniformCollection = catalogue.Uniforms;
    items.BallCollection = catalogue.Balls;
    items.FieldCollection = catalogue.Stadiums;
    items.BodyCollection = catalogue.Bodies;
    MatchStage::AddTo(root);

    Camera& camera = root.AddChild("Steady").Add<Camera>();
    // Switched off, the camera still serves as the DragHandler's MainCamera.
    camera.SetEnabled(false);
    return camera;
}

void MatchTest::BuildStage() {
    // A test may call this before StartMatch, which calls it again; the second call must not build
    // another scene.
    if (SceneController::TryInstance())
        return;
    Scene::Build("Game", nullptr, [](SceneObject& root) { root.Add<DragHandler>().MainCamera = &AddMatchStage(root); });
    SceneController::Instance()->SetGameField(0);
    DifficultyController::Instance().Initialize();
    RunFrames();
}

void MatchTest::StartMatch() {
    BuildStage();
    const TeamData home = TeamDataFactory::GetPlayerTeamData();
    // The visitors start as a copy of the home team, so the sides differ just in name and uniform.
    TeamData away = home;
    away.Name = "Visitors";
    TeamDataFactory::RandomizeUniform(away);
    SceneController::Instance()->PrepareForMatch(home, away, 5);
    Match().PrepareMatch();
    // Gives the bots time to get ready before the kick-off.
    RunSeconds(1.1);
    Match().StartMatch();
}

void MatchTest::BenchBots() {
    float z = -30.0f;
    for (const Ref<CharacterBehaviour>& character : Match().Players()) {
        if (character->IsBot()) {
            // The controller lets go before the move; Play hands a bot back.
            Match().AiController().DismissControl(*character);
            // z grows before use and for bots alone: the first stands at -27, the next at -24.
            Place(*character, {-19.0f, 0.0f, z += 3.0f}, Math::Right);
        }
    }
    PlaceBall({18.0f, 0.0f, -30.0f});
    RunFrames();
}

void MatchTest::Place(CharacterBehaviour& character, Vec3 position, Vec3 facing) {
    character.ResetToPosition(position, facing);
    character.StartTheMatch();
}

void MatchTest::Play(CharacterBehaviour& bot, Vec3 position, Vec3 facing) {
    Place(bot, position, facing);
    Match().AiController().AssumeControl(bot);
}

void MatchTest::PlaceBall(Vec3 position) {
    Ball().Owner().SetPosition(position + Math::Up * 0.5f);
    // Both velocities are cleared, or a moving ball would roll on from its new place.
    Ball().PhysicsBody()->SetVelocity({});
    Ball().PhysicsBody()->SetAngularVelocity({});
}

void MatchTest::Drag(Vec2 direction) {
    DragHandler& surface = *DragHandler::Instance();
    // A finger already down keeps its starting point, so later calls just change the direction.
    if (!surface.Pressed()) {
        surface.OnPointerDown({});
        surface.OnBeginDrag({});
    }
    // The press was at the origin, so direction (0, 1) puts the finger at (0, 100).
    surface.OnDrag({.Position = direction * 100.0f});
}

void MatchTest::Release() {
    DragHandler::Instance()->OnPointerUp({});
    DragHandler::Instance()->OnEndDrag({});
}

MatchController& MatchTest::Match() {
    return *SceneController::Instance()->MatchController();
}

std::string MatchTest::Plan(const CharacterBehaviour& bot) {
    return std::string(bot.Owner().Require<StateMachine>().StateName());
}
