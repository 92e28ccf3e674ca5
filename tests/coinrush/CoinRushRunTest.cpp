#include "characters/input/DragHandler.h"
#include "coinrush/CoinRushController.h"
#include "coinrush/characters/CoinRushCharacterBehaviour.h"
#include "coinrush/characters/CoinRushCharacterController.h"
#include "coinrush/ui/CoinRushHudElements.h"
#include "coinrush/ui/CoinRushOverPanel.h"
#include "content/MatchStage.h"
#include "content/characters/CharacterTemplates.h"
#include "content/items/Catalogue.h"
#include "content/ui/UiRoot.h"
#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "match/GameController.h"
#include "match/GameFieldBehaviour.h"
#include "match/SceneController.h"
#include "match/difficulty/DifficultyController.h"
#include "match/teams/NameController.h"
#include "progression/customization/CustomizationController.h"
#include "services/ads/AdFormat.h"
#include "services/ads/RewardedVideoButtonBehaviour.h"
#include "support/EngineTest.h"
#include "support/MatchTest.h"
#include "support/RemoteSettings.h"

#include <limits>
#include <optional>

using namespace Engine;
using namespace Game;
using namespace Game::CoinRush;

namespace {

/// The stadium, the catalogue and the views, with a Coin Rush of a few seconds about to begin.
class CoinRushRunTest : public EngineTest {
protected:
    CoinRushRunTest() {
        GameConfig::Instance();
        UseRemoteSettings(R"({"crMatchDuration": 3})");
        Scene::Build("Game", nullptr, [](SceneObject& root) {
            Camera& camera = AddMatchStage(root);
            root.Add<NameController>();
            root.AddChild("Joystick").Add<DragHandler>().MainCamera = &camera;
            UiRoot::Build(root);
        });
        SceneController::Instance()->SetGameField(0);
        DifficultyController::Instance().Initialize();
        PlayerData::Instance().SetCurrencyAmount(500);
        RunFrames();
    }

    static CoinRushController& Rush() { return *SceneController::Instance()->CoinRushController(); }

    /// Through the versus card into play.
    void Begin() {
        SceneController::Instance()->PrepareForCoinRush();
        ASSERT_TRUE(RunUntil([] { return Rush().IsMatchStarted(); }, 15)) << "the versus card never ended";
    }

    static bool ShowsResult() { return Ui::FindWidget("Multiply").has_value(); }
};

// At time-out the earned coins, or 10 for none, are credited after the end is announced, and the result follows a
// second later with the balance climbing to its new amount.
TEST_F(CoinRushRunTest, TheEndCreditsTheEarnedCoinsAndShowsTheResultASecondLater) {
    for (const int knockDowns : {0, 2}) {
        const float before = PlayerData::Instance().CurrencyAmount();
        Begin();
        for (int knock = 0; knock < knockDowns; ++knock) {
            CoinRushCharacterController& bot = Scene::Create("Bot").Add<CoinRushCharacterController>();
            CoinRushCharacterController& player = Scene::Create("Player").Add<CoinRushCharacterController>();
            bot.NotifyRagdollEnabled(player);
        }
        const int earned = knockDowns == 0 ? 10 : knockDowns * Rush().KnockOutCoinBonus();
        ASSERT_GT(Rush().KnockOutCoinBonus(), 0);

        std::optional<float> balanceAtEnd;
        CoinRushController::MatchEnded.SubscribeOnce(
            nullptr, [&](const CoinRushStatistics&) { balanceAtEnd = PlayerData::Instance().CurrencyAmount(); });
        ASSERT_TRUE(RunUntil([&] { return balanceAtEnd.has_value(); }, 4)) << knockDowns;
        EXPECT_FLOAT_EQ(*balanceAtEnd, before) << "announced before the coins are credited";
        EXPECT_FLOAT_EQ(PlayerData::Instance().CurrencyAmount(), before + static_cast<float>(earned)) << knockDowns;
        EXPECT_EQ(Rush().EarnedCoin(), earned);

        // The second counts in real time, even while the game's time runs slow.
        Time::SetScale(knockDowns == 0 ? 1.0f : 0.25f);
        RunSeconds(0.9);
        EXPECT_FALSE(ShowsResult()) << knockDowns;
        RunSeconds(0.2);
        Time::SetScale(1);
        ASSERT_TRUE(ShowsResult()) << knockDowns;
        RunSeconds(3);
        EXPECT_EQ(Ui::FindWidget("CoinsText").value_or(Ui::Widget()).Text,
                  std::to_string(static_cast<int>(before) + earned))
            << knockDowns;
    }
}

// With the defaults a rush has six waves of six bots, the 36 over which the knock-down bonus is shared, whether its
// frames come at the driver's steady rate or each pass an interval by a hair, which brings the seventh wave due as the
// clock runs out.
TEST_F(CoinRushRunTest, TheDefaultsPlaceSixWavesWhateverTheFrames) {
    UseRemoteSettings(R"({"crMatchDuration": 30})"); // the default, over the fixture's short one
    const std::vector<double> steady{FrameSeconds};
    const std::vector<double> byAHair = [] {
        std::vector<double> frames(20, 0.25);
        frames.push_back(0.001);
        return frames;
    }();
    for (const std::vector<double>* frames : {&steady, &byAHair}) {
        Begin();
        bool ended = false;
        CoinRushController::MatchEnded.SubscribeOnce(nullptr, [&](const CoinRushStatistics&) { ended = true; });
        for (std::size_t frame = 0; !ended && frame < 10'000; ++frame)
            Runtime().RunFrame((*frames)[frame % frames->size()]);
        ASSERT_TRUE(ended);
        RunSeconds(0.5);
        EXPECT_EQ(Rush().SpawnController->Bots().size(), 36U) << frames->size() << " frame lengths";
        ASSERT_TRUE(RunUntil(ShowsResult, 3));
    }
}

// A bonus out of scale is held to the largest reward, and the earned coins to what an int holds.
TEST_F(CoinRushRunTest, KnockDownsOutOfScaleEarnAtMostWhatAnIntHolds) {
    UseRemoteSettings(R"({"crMatchDuration": 3, "crLevelCoinScaler": 3e38})");
    Begin();
    ASSERT_EQ(Rush().KnockOutCoinBonus(), 1'000'000'000);
    for (int knock = 0; knock < 3; ++knock) {
        CoinRushCharacterController& bot = Scene::Create("Bot").Add<CoinRushCharacterController>();
        bot.NotifyRagdollEnabled(Scene::Create("Player").Add<CoinRushCharacterController>());
    }
    EXPECT_EQ(Rush().EarnedCoin(), std::numeric_limits<int>::max());

    // Tripled by a video, they are paid in full.
    ASSERT_TRUE(RunUntil(ShowsResult, 5));
    const float credited = PlayerData::Instance().CurrencyAmount();
    Scene::Find<CoinRushOverPanel>()->MultiplyCoinRewardedButton->VideoFinished.Raise(
        Orvanta::RewardedVideoResult::Watched);
    EXPECT_FLOAT_EQ(PlayerData::Instance().CurrencyAmount(), credited + 2.0f * std::numeric_limits<int>::max());
}

// A duration longer than an int's seconds shows the most of them, not a clock at its end.
TEST_F(CoinRushRunTest, AClockOutOfScaleShowsTheMostSeconds) {
    UseRemoteSettings(R"({"crMatchDuration": 1e30})");
    Begin();
    RunFrames();
    const Ref<CrRemainingTimeElement> clock = Scene::Find<CrRemainingTimeElement>();
    ASSERT_TRUE(clock);
    EXPECT_EQ(clock->RemainingTimeText->Text(), std::to_string(std::numeric_limits<int>::max()));
}

// A catalogue without a uniform or hat above the second tier still dresses the bots.
TEST_F(CoinRushRunTest, BotsWithoutARichOutfitWearAnOrdinaryOne) {
    CustomizationController& items = *CustomizationController::Instance();
    for (auto* collection : {&items.UniformCollection, &items.HatCollection})
        for (const auto& item : collection->Items)
            item->Tier = ItemTier::Tier1;
    Begin();
    EXPECT_TRUE(Rush().BotUniform);
    EXPECT_TRUE(Rush().BotHat);
}

// Without a ball the goals serve nothing, and a runner that went in would be caught in the net: their mouths are shut.
TEST_F(CoinRushRunTest, TheRunnerStaysOutOfTheGoals) {
    UseRemoteSettings(R"({"crMatchDuration": 60})");
    Begin();
    CoinRushCharacterBehaviour& player = *Rush().Player();
    const Ref<GameFieldBehaviour> stadium = SceneController::Instance()->CurrentGameField();
    for (const Ref<SceneObject>& goal : {stadium->GetHomeGoalTransform(), stadium->GetAwayGoalTransform()}) {
        const float goalLine = std::abs(goal->Position().z);
        for (const float aside : {0.0f, 3.0f, -3.0f}) {
            float deepest = 0;
            for (int frame = 0; frame < 180; ++frame) {
                Vec3 towards = goal->Position() + Vec3(aside, 0, 0) - player.Owner().Position();
                towards.y = 0;
                player.Move(Math::Normalized(towards) * 10.0f);
                RunFrames();
                deepest = std::max(deepest, std::abs(player.Owner().Position().z));
            }
            EXPECT_LT(deepest, goalLine) << "into the goal at " << goal->Position().z << ", " << aside << " aside";
            player.Move(Math::Normalized(-goal->Position()) * 10.0f);
            RunSeconds(1.5);
        }
    }
}

} // namespace
