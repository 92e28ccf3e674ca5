#pragma once

#include "engine/physics/PhysicsMaterial.h"
#include "engine/scene/Template.h"
#include "framework/SingletonBehaviour.h"
#include "match/difficulty/CharacterStats.h"

#include <memory>

namespace Engine {
class SunLight;
} // namespace Engine

namespace Game {

namespace CoinRush {
class CoinRushController;
}

class BallBehaviour;
struct BotBehaviourConfig;
class CharacterBehaviour;
class GameFieldBehaviour;
class MatchController;
class PlayerBodyBehaviour;
struct TeamData;

/// Holds what is on stage: the stadium, the menu's character and ball, and the controller of the play in progress.
class SceneController : public Orvanta::SingletonBehaviour<SceneController> {
public:
    Engine::Event<> MatchPrepared; ///< A match or a Coin Rush has been built.

    Engine::Ref<Engine::SceneObject> GameFieldParent;
    Engine::Ref<Engine::SunLight> DirectionalLight;
    Engine::Template PlayerPrefab;
    Engine::Template BotPrefab; ///< Of every character in a match, the human's too.
    Engine::Template CoinRushPlayer, CoinRushBot;
    Engine::Template PlayerFillBarPrefab; ///< The charge ring under the human's character.
    std::shared_ptr<BotBehaviourConfig> DefaultBotConfig, EasyBotConfig, HardBotConfig;
    CharacterStats PlayerStats; ///< The human's, while boids are off.
    Engine::PhysicsMaterial DefaultBallPhysicsMat, BouncyBallPhysicsMat;
    Engine::Ref<PlayerBodyBehaviour> PlayerModel; ///< A model of its own, which views dress and show.

    /// The menu's character and ball; none during play.
    Engine::Ref<CharacterBehaviour> CustomizablePlayer;
    Engine::Ref<BallBehaviour> CustomizableBall;

    SceneController();
    ~SceneController() override;

    Engine::Ref<GameFieldBehaviour> CurrentGameField() const { return _currentGameField; }

    /// Of the last match, also after its end; none before the first.
    Engine::Ref<Game::MatchController> MatchController() const;

    /// Of the last Coin Rush, also after its end; none before the first.
    Engine::Ref<CoinRush::CoinRushController> CoinRushController() const;

    const CharacterStats& GetPlayerStats() const;
    bool LightShadowsEnabled() const;
    void SetLightShadowsEnabled(bool enabled);

    /// Replaces the stadium by the one of that item.
    void SetGameField(int fieldIndex);
    void RemoveGameField();
    void ClearField();

    void PrepareForMatch(const TeamData& homeTeam, const TeamData& awayTeam, int overrideTeamSize);
    void PrepareForCoinRush();

    void CreateCustomizables();
    void CreatePlayer();
    void InstantiateBall(int ballId);

    void OnStart() override;
    void OnDestroy() override;

private:
    /// Takes the menu's character and ball away and brings in the equipped stadium.
    void LeaveMenu();
    void DestroyCustomizablePlayer();

    int _selectedFieldIndex = 0;
    Engine::Ref<GameFieldBehaviour> _currentGameField;
    std::unique_ptr<Game::MatchController> _matchController;
    std::unique_ptr<CoinRush::CoinRushController> _coinRushController;
};

} // namespace Game
