#pragma once

#include "characters/CharacterBehaviour.h"
#include "match/BallBehaviour.h"
#include "match/MatchController.h"
#include "support/EngineTest.h"

namespace Engine {
class Camera;
class SceneObject;
} // namespace Engine

/// Adds the match's books without the game's flow, the full catalogue and the pitch with its stadium, and gives a
/// camera that looks up the pitch from the first frame on.
Engine::Camera& AddMatchStage(Engine::SceneObject& root);

/// The real pitch, ball and characters, without the game's flow or any view.
class MatchTest : public EngineTest {
protected:
    /// The pitch with its stadium, the scene controller and the full catalogue, with nobody on stage.
    void BuildStage();

    /// Builds a match, the stage too the first time, and kicks off once the bots are ready.
    void StartMatch();

    /// Takes all bots from their controller and stands them along a touchline, out of everybody's way.
    void BenchBots();

    /// Stands a character there, facing `facing`, ready to play; `Play` also hands it back to its decision graph.
    void Place(Game::CharacterBehaviour& character, Engine::Vec3 position, Engine::Vec3 facing);
    void Play(Game::CharacterBehaviour& bot, Engine::Vec3 position, Engine::Vec3 facing);
    void PlaceBall(Engine::Vec3 position);

    /// Puts the finger down if need be, and holds it that way from there; up the screen is +y.
    void Drag(Engine::Vec2 direction);
    void Release();

    static Game::MatchController& Match();
    static Game::BallBehaviour& Ball() { return *Match().Ball(); }
    static Game::CharacterBehaviour& Home(int place) { return *Match().HomePlayers().at(place); }
    static Game::CharacterBehaviour& Away(int place) { return *Match().AwayPlayers().at(place); }
    static Game::CharacterBehaviour& Human() { return Home(0); }

    /// The state that the character's decision graph is in.
    static std::string Plan(const Game::CharacterBehaviour& bot);
};
