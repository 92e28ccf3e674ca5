/*
 * Ties the stadium to the course of a match. `Initialize` or `ClearField` sizes the character
 * slots, `CreateTeams` fills them, and the match events subscribed to in `OnStart` reset the
 * scale, build the back walls, start and stop the shrinking and remove the ball. `SetUpGoals`
 * picks the plain or the cloth pair of goals and stores their roots, which scaling and wall
 * building depend on. Ball creation and removal go through `_ball`, which may be null at any time
 * between matches.
 */
#include "match/GameFieldBehaviour.h"

#include "characters/CharacterBehaviour.h"
#include "characters/PhysicsNames.h"
#include "characters/RagdollHelper.h"
#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "framework/OrvObjectPoolManager.h"
#include "framework/TriggerBehaviour.h"
#include "match/BallBehaviour.h"
#include "match/CollisionResolveBehaviour.h"
#include "match/MatchController.h"
#include "match/teams/PlayerFactory.h"
#include "progression/customization/CustomizationController.h"
#include "screens/panels/GameOverPanel.h"
#include "ui/navigation/Nav.h"

namespace Game {
using namespace Engine;
using namespace Orvanta;

void GameFieldBehaviour::OnCreate() {
    // The pitch is made before the remote settings, which choose the goals, have arrived.
    if (const Ref<PanelManager> panels = Nav::Panel()) {
        // `OnEnable` has set up the goals once by then. Opening a main menu does it again with the
        // settings as they are at that moment.
        panels->Opened.Subscribe(this, [this](const std::string& contentType) {
            if (contentType == "MainMenuPanel" || contentType == "NewUpgradeSystemMainMenuPanel")
                SetUpGoals();
        });
    }
}

// Must come before `CreateTeams`, which writes into the slots made here. There are two per place,
// one for each side.
void GameFieldBehaviour::Initialize(int teamSize) {
    _teamSize = teamSize;
    _players.assign(2 * static_cast<std::size_t>(teamSize), nullptr);
    _bodiesTouchingWalls.clear();
    WatchContacts(BallBoundaries->Owner());
    // A body inside a goal counts as touching a wall, so the goal does not shrink around it.
    for (const Ref<Collider>& goal : {HomeGoal, AwayGoal}) {
        auto& trigger = goal->Owner().Require<TriggerBehaviour>();
        trigger.TriggerEnter.Subscribe(this, [this](Collider& other) { SetTouching(other.AttachedRigidbody(), true); });
        trigger.TriggerExit.Subscribe(this, [this](Collider& other) { SetTouching(other.AttachedRigidbody(), false); });
    }
    // Takes out all parts of a ragdoll that is switched off, since any part left in the list would
    // hold up the shrinking. Parts that are not listed are simply passed over.
    RagdollHelper::RagdollDisabled.Subscribe(this, [this](RagdollHelper& ragdoll) {
        for (const Ref<Rigidbody>& part : ragdoll.PartBodies())
            SetTouching(part.Get(), false);
    });
}

void GameFieldBehaviour::OnStart() {
    GameOverPanel::ContinueButtonClicked.Subscribe(this, [this](bool /*rematch*/) {
        // Keeps a failure to make the ball from spreading into the event that the button raised.
        try {
            InitializeBall();
        } catch (const std::exception& exception) {
            Log::Exception(std::string("CRASH!!!!!! ") + exception.what());
        }
    });
    MatchController::MatchStarted.Subscribe(this, [this] {
        // The scale comes first because the back walls are measured from the bounds that it
        // produces.
        ResetFieldScale();
        CreateBackWalls();
    });
    MatchController::MatchEnded.Subscribe(this, [this](const MatchStatistics&) {
        StopScalingDown();
        DestroyCurrentBall();
    });
    MatchController::OverTime.Subscribe(this, &GameFieldBehaviour::StartScalingDown);
    MatchController::GoalScored.Subscribe(this, [this](GoalReason, CharacterBehaviour*, Side) {
        // Raised only if the shrinking was really under way, so an ordinary goal sends no
        // `ScaleStopped`.
        if (StopScalingDown())
            ScaleStopped.Raise();
    });
}

void GameFieldBehaviour::OnDestroy() {
    DestroyCurrentBall();
}

// Both roots are stored before the loop, which shows a root only if it is one of them. With
// `CnEnabled` set, the cloth goals are shown and the plain ones hidden. Scaling comes last because
// it uses the stored roots.
void GameFieldBehaviour::SetUpGoals() {
    _awayGoalTransform = AwayGoalCollider()->Owner().Parent();
    _homeGoalTransform = HomeGoalCollider()->Owner().Parent();
    for (const Ref<Collider>& trigger : {AwayGoal, HomeGoal, AwayClothGoal, HomeClothGoal}) {
        SceneObject* root = trigger->Owner().Parent();
        root->SetActive(_awayGoalTransform == root || _homeGoalTransform == root);
    }
    ResetFieldScale();
}

Ref<Collider> GameFieldBehaviour::HomeGoalCollider() const {
    return GameConfig::Instance().CnEnabled ? HomeClothGoal : HomeGoal;
}

Ref<Collider> GameFieldBehaviour::AwayGoalCollider() const {
    return GameConfig::Instance().CnEnabled ? AwayClothGoal : AwayGoal;
}

Vec3 GameFieldBehaviour::HomeDirection() const {
    // Measured between the plain goals, whichever pair is shown. Height is dropped before
    // normalizing, so the result is a level unit vector.
    return Math::Normalized(Math::Flat(HomeGoal->Owner().Position() - AwayGoal->Owner().Position()));
}

Bounds GameFieldBehaviour::GetFieldBounds() const {
    return Ground->WorldBounds();
}

// Measured from the low z end, which is home's. On ground from z = -20 to 20, a ball at -10 gives
// 25 for home and 75 for away. The result is not clamped, so a ball past the far end gives more
// than 100 for home.
float GameFieldBehaviour::GetBallFieldPositionPercentage(Side side) const {
    if (!_ball)
        return 50.0f;
    const Bounds& ground = Ground->WorldBounds();
    const float depth = std::abs(ground.Min.z - _ball->Owner().Position().z) / std::abs(ground.Size().z) * 100.0f;
    return side == Side::Away ? 100.0f - depth : depth;
}

// Characters go back to the pool, so each is disposed of first and its slot emptied. The new team
// size must be stored before the slots are made anew from it. The recorded placements are not
// cleared here; `InitializePositions` does that.
void GameFieldBehaviour::ClearField(int overrideTeamSize) {
    CollisionResolveBehaviour::Instance()->Clear();
    for (const Ref<CharacterBehaviour>& character : _players) {
        if (character) {
            character->Dispose();
            OrvObjectPoolManager::Recycle(*character);
        }
    }
    if (overrideTeamSize > 0)
        _teamSize = overrideTeamSize;
    _players.assign(2 * static_cast<std::size_t>(_teamSize), nullptr);
    _bodiesTouchingWalls.clear();
    if (const Ref<SceneObject> bars = std::exchange(_mouthBars, nullptr))
        bars->Destroy();
    ResetFieldScale();
}

// Place 2 is slot 4 for home and 5 for away. Callers must not index with the -1.
int GameFieldBehaviour::Team2GlobalIndex(int teamIndex, Side side) {
    return side == Side::None ? -1 : 2 * teamIndex + (side == Side::Away ? 1 : 0);
}

void GameFieldBehaviour::CreateTeams(const TeamData& home, const TeamData& away) {
    CreateTeam(home, Side::Home);
    CreateTeam(away, Side::Away);
    // Raised once both sides are in, because listeners such as the goal nets take their colliders
    // from the complete list.
    TeamsSpawned.Raise(_players);
    SetTeamColors(home, away);
}

void GameFieldBehaviour::CreateTeam(const TeamData& team, Side side) {
    const auto characters = PlayerFactory::CreateTeam(team, side, _teamSize);
    // `at` throws if the factory gives fewer characters than the team size, or if the slots have
    // not been made.
    for (int index = 0; index < _teamSize; ++index)
        _players.at(Team2GlobalIndex(index, side)) = characters.at(index);
}

void GameFieldBehaviour::SetTeamColors(const TeamData& home, const TeamData& away) {
    const auto paint = [this](const std::vector<Ref<Renderer>>& decorations, const TeamData& team) {
        // Each team tints its own copy, shared by all its decorations, so the template and the
        // other team keep their colours. `TeamColorMaterial` must be set.
        const auto material = std::make_shared<Material>(*TeamColorMaterial);
        material->Tint = team.UniformData->MainColor;
        for (const Ref<Renderer>& decoration : decorations)
            decoration->Surface = material;
    };
    paint(HomeTeamColors, home);
    paint(AwayTeamColors, away);
}

void GameFieldBehaviour::InitializeBall() {
    DestroyCurrentBall();
    InstantiateSelectedBall();
}

void GameFieldBehaviour::InstantiateSelectedBall() {
    const auto item =
        CustomizationController::Instance()->GetCustomizationItem<BallItemData>(PlayerData::Instance().CurrentBall());
    SceneObject& object = item->BallObject().Instantiate();
    _ball = object.Get<BallBehaviour>();
    // `_ball` stays null in this case, which the percentage and the removal both allow for.
    if (!_ball) {
        Log::Error(object.Name() + " does not have a BallBehaviour attached.");
        return;
    }
    _ball->PlaceAt(MiddlePoinTransform->Position());
    // A kinematic body ignores gravity and impacts, so the ball rests on the middle point until
    // this is switched off.
    _ball->PhysicsBody()->SetKinematic(true);
}

// Also runs when there may be no ball, as before the first one is made; that only logs the
// warning.
void GameFieldBehaviour::DestroyCurrentBall() {
    if (_ball)
        _ball->Owner().Destroy();
    else
        Log::Warning("Ball is null cannot destroy.");
}

} // namespace Game
