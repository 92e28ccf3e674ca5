/*
 * Applies the physics settings, adds the cameras and the sun, and puts a Stage object in the scene
 * whose SceneController receives the prefabs, materials and bot settings for a match. The
 * controller is filled step by step, with the stats and bot settings near the end, so it is
 * complete only when AddTo returns.
 */
#include "content/MatchStage.h"

#include "content/cameras/PreviewStudio.h"
#include "content/cameras/SceneCameras.h"
#include "content/characters/BoidsSetup.h"
#include "content/characters/BotGraph.h"
#include "content/characters/CharacterTemplates.h"
#include "content/characters/CharacterTuning.h"
#include "content/characters/PhysicsTuning.h"
#include "content/coinrush/CoinRushTemplates.h"
#include "engine/audio/Audio.h"
#include "engine/render/SunLight.h"
#include "match/CollisionResolveBehaviour.h"
#include "match/SceneController.h"
#include "match/SettingsBehaviour.h"
#include "match/cameras/CameraController.h"
#include "match/difficulty/BotBehaviourConfig.h"

namespace Game::MatchStage {
using namespace Engine;

void AddTo(SceneObject& scene) {
    PhysicsTuning::Apply();
    SceneCameras::AddCameras(scene);
    // The camera controller is looked up and used straight away, so the cameras have to be in the
    // scene by now.
    Audio::Instance().SetListener(&scene.GetInChildren<CameraController>()->Owner());

    SceneObject& stage = scene.AddChild("Stage");
    stage.Add<SettingsBehaviour>();
    stage.Add<CollisionResolveBehaviour>();
    auto& controller = stage.Add<SceneController>();
    controller.GameFieldParent = &stage;
    controller.DirectionalLight = &SceneCameras::AddSun(scene);
    controller.BotPrefab = CharacterTemplates::Character();
    controller.PlayerFillBarPrefab = CharacterTemplates::BottomView();
    controller.CoinRushPlayer = CoinRushTemplates::Player();
    controller.CoinRushBot = CoinRushTemplates::Bot();
    CoinRushTemplates::AddSceneData(stage);
    controller.DefaultBallPhysicsMat = PhysicsTuning::Material("Ball");
    controller.BouncyBallPhysicsMat = PhysicsTuning::Material("BouncyBall");
    PreviewStudio::AddTo(scene, controller);

    const CharacterTuning tuning = CharacterTuning::Load();
    // The graph is made once and held by the lambda. Three calls build three separate configs from
    // it, so the difficulties start from the same graph and differ in their stats.
    const auto bot = [graph = MakeBotGraph()](const CharacterStats& stats) {
        return std::make_shared<BotBehaviourConfig>(BotBehaviourConfig{graph, stats});
    };
    controller.PlayerStats = tuning.Player;
    controller.EasyBotConfig = bot(tuning.EasyBot);
    controller.DefaultBotConfig = bot(tuning.DefaultBot);
    controller.HardBotConfig = bot(tuning.HardBot);
    BoidsSetup::AddTo(stage);
}

} // namespace Game::MatchStage
