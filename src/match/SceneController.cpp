/*
 * Owns the stadium, the menu's sample player and ball, and the controller of the running mode. In
 * the menu, SetGameField swaps stadiums and CreateCustomizables shows the equipped ball with a
 * player. PrepareForMatch and PrepareForCoinRush first go through LeaveMenu, which removes the
 * samples and restores the equipped stadium, then build their controller on the current field and
 * raise MatchPrepared. A field must therefore be set before either is called.
 */
#include "match/SceneController.h"

#include "characters/CharacterBehaviour.h"
#include "characters/boids/BoidsController.h"
#include "coinrush/CoinRushController.h"
#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "engine/render/Graphics.h"
#include "engine/render/SunLight.h"
#include "framework/OrvObjectPoolManager.h"
#include "match/BallBehaviour.h"
#include "match/GameController.h"
#include "match/GameFieldBehaviour.h"
#include "match/MatchController.h"
#include "match/SettingsBehaviour.h"
#include "match/teams/PlayerFactory.h"
#include "match/teams/TeamDataFactory.h"
#include "progression/customization/CustomizationController.h"

namespace Game {
using namespace Engine;
using namespace Orvanta;

namespace {

// With the single pooled player this makes ten characters, enough for two teams of five.
constexpr int PooledCharacters = 9;
constexpr int KeepTeamSize = -1;
constexpr float MenuPlayerDistance = 3.0f; ///< Behind the ball.

} // namespace

SceneController::SceneController() = default;
SceneController::~SceneController() = default;

void SceneController::OnStart() {
    OrvObjectPoolManager::CreatePool(BotPrefab, PooledCharacters);
    OrvObjectPoolManager::CreatePool(PlayerPrefab, 1);
    OrvObjectPoolManager::CreatePool(CoinRushBot, 0);
    OrvObjectPoolManager::CreatePool(CoinRushPlayer, 0);
}

void SceneController::OnDestroy() {
    _matchController.reset();
    _coinRushController.reset();
}

Ref<MatchController> SceneController::MatchController() const {
    return _matchController.get();
}

Ref<CoinRush::CoinRushController> SceneController::CoinRushController() const {
    return _coinRushController.get();
}

const CharacterStats& SceneController::GetPlayerStats() const {
    // Boids must be both enabled and present in the scene for their stats to replace the scene's
    // own.
    if (GameController::BoidsEnabled())
        if (const Ref<BoidsController> boids = BoidsController::TryInstance())
            return boids->PlayerStats;
    return PlayerStats;
}

bool SceneController::LightShadowsEnabled() const {
    return DirectionalLight->CastsShadows;
}

void SceneController::SetLightShadowsEnabled(bool enabled) {
    DirectionalLight->CastsShadows = enabled;
}

void SceneController::SetGameField(int fieldIndex) {
    const auto item = CustomizationController::Instance()->GetCustomizationItem<GameFieldItemData>(fieldIndex);
    // The old stadium goes before the new one is created, and asking for the index already shown
    // builds it afresh.
    if (_currentGameField)
        RemoveGameField();
    _selectedFieldIndex = fieldIndex;
    _currentGameField = &item->FieldPrefab.Instantiate(&*GameFieldParent).Require<GameFieldBehaviour>();
    _currentGameField->Initialize(GameConfig::Instance().TeamSize);
    _currentGameField->Owner().SetLocalPosition({});
    Graphics::SetSky(item->SkyboxMaterial);
}

void SceneController::RemoveGameField() {
    ClearField();
    // Off at once, or this frame would show two stadiums.
    _currentGameField->Owner().SetActive(false);
    _currentGameField->Owner().Destroy();
    // Emptied so that nothing here reaches the destroyed field; SetGameField assigns the next one.
    _currentGameField = nullptr;
}

void SceneController::ClearField() {
    _currentGameField->ClearField(KeepTeamSize);
}

void SceneController::LeaveMenu() {
    DestroyCustomizablePlayer();
    if (CustomizableBall)
        CustomizableBall->Owner().Destroy();
    // The menu may show a stadium that isn't equipped: with 4 on show and 2 equipped, field 2 is
    // built; with 2 on show nothing is rebuilt.
    if (const int equipped = PlayerData::Instance().CurrentField(); equipped != _selectedFieldIndex)
        SetGameField(equipped);
}

void SceneController::PrepareForMatch(const TeamData& homeTeam, const TeamData& awayTeam, int overrideTeamSize) {
    LeaveMenu();
    // Teams and ball must exist before the match controller is made, because its constructor reads
    // the players and dereferences the ball.
    _currentGameField->ClearField(overrideTeamSize);
    _currentGameField->CreateTeams(homeTeam, awayTeam);
    _currentGameField->InitializeBall();
    SettingsBehaviour::Instance()->UpdateScale();
    if (_matchController)
        _matchController->Dispose();
    // Assigning the new controller directly would construct it while the old one was still alive.
    _matchController.reset();
    // The configured number must follow the enum's order: 0 for Score, 1 for Time, 2 for
    // ScoreAndTime. The cast does not check it.
    const auto matchType = static_cast<MatchType>(GameConfig::Instance().MatchType);
    _matchController = std::make_unique<Game::MatchController>(*_currentGameField, matchType, homeTeam, awayTeam);
    MatchPrepared.Raise();
}

void SceneController::PrepareForCoinRush() {
    LeaveMenu();
    ClearField();
    _coinRushController.reset();
    _coinRushController = std::make_unique<CoinRush::CoinRushController>(*_currentGameField);
    MatchPrepared.Raise();
}

void SceneController::CreateCustomizables() {
    CreatePlayer();
    InstantiateBall(PlayerData::Instance().CurrentBall());
}

void SceneController::DestroyCustomizablePlayer() {
    // The member is emptied before the player is torn down, so a second call finds nothing to do.
    if (const Ref<CharacterBehaviour> player = std::exchange(CustomizablePlayer, nullptr)) {
        player->Dispose();
        player->Owner().Destroy();
    }
}

void SceneController::CreatePlayer() {
    DestroyCustomizablePlayer();
    CustomizablePlayer = &PlayerFactory::CreateCharacter(TeamDataFactory::GetPlayerTeamData(), Side::Home, false);
    SceneObject& player = CustomizablePlayer->Owner();
    player.SetPosition(player.Position() + Math::Forward * MenuPlayerDistance);
    player.SetRotation(Math::LookRotation(_currentGameField->HomeDirection()));
    // Multiplies the scale the character came with, so a scale of 1 and a factor of 1.2 give 1.2.
    player.SetLocalScale(player.LocalScale() * GameConfig::Instance().PlayerScale);
}

void SceneController::InstantiateBall(int ballId) {
    if (CustomizableBall)
        CustomizableBall->Owner().Destroy();
    // The field's own ball goes too, or two balls would lie on the pitch.
    if (_currentGameField->Ball())
        _currentGameField->DestroyCurrentBall();
    SceneObject& ball =
        CustomizationController::Instance()->GetCustomizationItem<BallItemData>(ballId)->BallObject().Instantiate();
    CustomizableBall = &ball.Require<BallBehaviour>();
    CustomizableBall->PlaceAt(_currentGameField->MiddlePoinTransform->Position());
    // The instance is new, so the factor is applied once however often balls are swapped.
    ball.SetLocalScale(ball.LocalScale() * GameConfig::Instance().BallScale);
}

} // namespace Game
