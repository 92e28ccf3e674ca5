#include "coinrush/CoinRushSpawnController.h"
#include "coinrush/bots/CoinRushAgentController.h"
#include "coinrush/characters/CoinRushCharacterBehaviour.h"
#include "coinrush/characters/CoinRushPlayerController.h"
#include "data/GameConfig.h"
#include "framework/CoroutineController.h"
#include "framework/OrvObjectPoolManager.h"
#include "match/GameFieldBehaviour.h"
#include "match/SceneController.h"
#include "support/MatchTest.h"
#include "support/RemoteSettings.h"

#include <memory>
#include <string>

using namespace Engine;
using namespace Game;
using namespace Game::CoinRush;
using Orvanta::CoroutineController;
using Orvanta::OrvObjectPoolManager;

namespace {

/// The real stadium and Coin Rush templates, with a spawner over its pitch.
class CoinRushSpawnTest : public MatchTest {
protected:
    void SetUp() override {
        GameConfig::Instance();
        BuildStage();
        Spawner = std::make_unique<CoinRushSpawnController>(
            SceneController::Instance()->CurrentGameField()->GetFieldBounds());
    }

    static const Template& BotTemplate() { return SceneController::Instance()->CoinRushBot; }

    std::unique_ptr<CoinRushSpawnController> Spawner;
};

TEST_F(CoinRushSpawnTest, AWaveOfFewerThanOneBotTakesTheDefaultCount) {
    const struct {
        const char* Settings;
        std::size_t Bots;
    } cases[] = {{R"({"crWaveBotCount": 4})", 4}, {R"({"crWaveBotCount": 0})", 6}, {R"({"crWaveBotCount": -2})", 6}};
    for (const auto& test : cases) {
        UseRemoteSettings(test.Settings);
        CoinRushSpawnController spawner(SceneController::Instance()->CurrentGameField()->GetFieldBounds());
        spawner.InitialSpawn();
        EXPECT_EQ(spawner.Bots().size(), test.Bots) << test.Settings;
        for (const Ref<CoinRushCharacterBehaviour>& bot : spawner.Bots())
            EXPECT_TRUE(std::isfinite(bot->Owner().Position().x)) << test.Settings;
        spawner.DisposePlayers();
    }
}

// An interval of none or less takes the default, where waves would otherwise come in every frame.
TEST_F(CoinRushSpawnTest, WavesWithoutAnIntervalComeAtTheDefaultOne) {
    for (const char* settings :
         {R"({"crWaveBotCount": 1, "crSpawnInterval": 0})", R"({"crWaveBotCount": 1, "crSpawnInterval": -3})"}) {
        UseRemoteSettings(settings);
        CoinRushSpawnController spawner(SceneController::Instance()->CurrentGameField()->GetFieldBounds());
        spawner.InitialSpawn();
        CoroutineController::StartCoroutine(spawner.BotSpawnRoutine(60), "CrBotSpawnRoutine");
        RunSeconds(4.8);
        EXPECT_EQ(spawner.Bots().size(), 1u) << settings;
        RunSeconds(0.4);
        EXPECT_EQ(spawner.Bots().size(), 2u) << settings;
        CoroutineController::StopCoroutine("CrBotSpawnRoutine");
        spawner.DisposePlayers();
    }
}

// A knocked-down bot goes back to the pool early and may come out again for a later wave, listed twice; at the end
// each bot is taken back once and none is destroyed.
TEST_F(CoinRushSpawnTest, TheEndTakesBackOnlyWhatIsOutAndEachBotOnce) {
    UseRemoteSettings(R"({"crWaveBotCount": 3})");
    Spawner->InitialSpawn();
    const std::vector<Ref<CoinRushCharacterBehaviour>> first = Spawner->Bots();
    ASSERT_EQ(first.size(), 3u);
    OrvObjectPoolManager::Recycle(first[0]->Owner());
    Spawner->SpawnWave(1, {-0.3f, 0.3f}, {0.0f, 1.0f}); // takes the bot that waited longest
    ASSERT_EQ(Spawner->Bots().back(), first[0]) << "the fixture needs the same bot twice";
    OrvObjectPoolManager::Recycle(first[1]->Owner()); // knocked down, and still in the pool

    Spawner->DisposePlayers();
    RunFrames();
    for (const Ref<CoinRushCharacterBehaviour>& bot : first) {
        ASSERT_TRUE(bot) << "a bot was destroyed instead of pooled";
        EXPECT_FALSE(OrvObjectPoolManager::IsSpawned(bot->Owner()));
    }
    EXPECT_EQ(OrvObjectPoolManager::CountPooled(BotTemplate()), 3);
    EXPECT_EQ(OrvObjectPoolManager::CountSpawned(BotTemplate()), 0);
    ASSERT_TRUE(Spawner->Player());
    EXPECT_FALSE(OrvObjectPoolManager::IsSpawned(Spawner->Player()->Owner()));
}

// Fall detection starts a physics step after the knock-down, and only on a bot still on the pitch by then.
TEST_F(CoinRushSpawnTest, FallDetectionStartsOnlyOnABotStillOut) {
    UseRemoteSettings(R"({"crWaveBotCount": 2})");
    Spawner->InitialSpawn();
    auto& player = Spawner->Player()->Owner().Require<CoinRushPlayerController>();
    for (const bool takenAway : {false, true}) {
        CoinRushAgentController& bot = Spawner->Bots()[takenAway ? 1 : 0]->Owner().Require<CoinRushAgentController>();
        const std::string key = std::to_string(bot.InstanceId()) + "FallDetectRoutineKey";
        player.NotifyTriggerEnter(bot);
        ASSERT_TRUE(bot.IsKnockedDown());
        if (takenAway)
            OrvObjectPoolManager::Recycle(bot.Owner());
        RunFrames(3);
        EXPECT_EQ(CoroutineController::IsCoroutineRunning(key), !takenAway) << "taken away: " << takenAway;
    }
}

} // namespace
