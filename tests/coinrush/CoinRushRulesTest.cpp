/*
 * Checks the coin rush rules in isolation, without a full match. The first tests call plain
 * functions for spawn places, the knock-down bonus, waypoint scores and the coin label, and
 * compare them with results worked out by hand. The later ones cover the player's upgrades, the
 * coin shown above the player and a runner's speed and turning. Components are added to an
 * inactive object, given their fields and only then activated, so that they find those fields set
 * when they start.
 */
#include "coinrush/CoinRushController.h"
#include "coinrush/SpawnPattern.h"
#include "coinrush/bots/States.h"
#include "coinrush/characters/CoinRushCharacterBehaviour.h"
#include "coinrush/characters/CoinRushPlayerController.h"
#include "coinrush/ui/CoinRushHudElements.h"
#include "data/GameConfig.h"
#include "data/models/GameUpgrades.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "progression/upgrades/UpgradeController.h"
#include "support/EngineTest.h"
#include "support/RemoteSettings.h"

using namespace Engine;
using namespace Game;
using namespace Game::CoinRush;

namespace {

class CoinRushRulesTest : public EngineTest {};

// Each row lies 3 further back, starts 3 further left and has one place more, 6 apart. Seven
// places fill rows of 1, 2 and 3 and leave one at the left end of the fourth. The height comes
// from the last argument and not from the apex.
TEST_F(CoinRushRulesTest, TheTriangleFillsItsRowsInOrderBehindItsApex) {
    const TriangleSpawnPattern triangle;
    const Vec3 apex{10, 0, 20};
    const std::vector<Vec3> seven = triangle.GetPositions(7, apex, 0.5f);
    const std::vector<Vec3> expected{{10, 0.5f, 20}, {7, 0.5f, 17},  {13, 0.5f, 17}, {4, 0.5f, 14},
                                     {10, 0.5f, 14}, {16, 0.5f, 14}, {1, 0.5f, 11}};
    EXPECT_EQ(seven, expected);
    // No places at all and the counts that exactly fill a row: 1, 1 + 2 = 3 and 1 + 2 + 3 = 6.
    for (const int count : {0, 1, 3, 6}) {
        EXPECT_TRUE(triangle.CanFit(count));
        EXPECT_EQ(triangle.GetPositions(count, apex, 0).size(), static_cast<std::size_t>(count));
    }
    EXPECT_EQ(CoinRushSpawnController::GetMidPoint({{0, 0, 0}, {6, 0, 3}}), Vec3(3, 0, 1.5f));
}

// The bonus is three times the win reward, divided by the number of bots that all waves bring
// together, and rounded.
TEST_F(CoinRushRulesTest, AKnockDownIsWorthTheWinRewardsOverAllBotsOfAllWaves) {
    GameConfig::Instance();
    struct Case {
        const char* Settings;
        float WinReward;
        int Bonus;
    };
    // The defaults come to 36 bots. In the sixth row 20 / 4 makes 5 waves of 2 bots, so 10. In the
    // last, 518 times 3e38 goes past the largest float of about 3.4e38, and as infinity has no int
    // value the result is held at a billion.
    const std::vector<Case> cases{
        {"{}", 518, 43},                         // 518 x 3 / 36
        {"{}", 30, 2},                           // 2.5 goes to the even neighbour
        {R"({"crWaveBotCount": 0})", 518, 43},   // no bots takes the default
        {R"({"crSpawnInterval": 80})", 518, 43}, // no waves takes the default
        {R"({"crSpawnInterval": 0})", 518, 43},  // no interval takes the default
        {R"({"crMatchDuration": 20, "crSpawnInterval": 4, "crWaveBotCount": 2})", 100, 30}, // 100 x 3 / 10
        {R"({"crLevelCoinScaler": 3e38})", 518, 1'000'000'000},                             // infinite: the largest
    };
    for (const Case& test : cases) {
        UseRemoteSettings(test.Settings);
        EXPECT_EQ(CoinRushController::KnockOutBonus(test.WinReward), test.Bonus) << test.Settings;
    }
}

// A score is the player's distance to the waypoint less the bot's, so a high one marks a point
// that the bot reaches well ahead of the player.
TEST_F(CoinRushRulesTest, AFleeingBotPushesDownTheWaypointJustReachedAndHoldsItsTarget) {
    SceneObject& root = Scene::Create("Waypoints");
    std::vector<Ref<SceneObject>> points;
    for (const Vec3& at : {Vec3(0, 0, 9), Vec3(0, 0, -2), Vec3(0, 0, 5)})
        points.emplace_back(&root.AddChild("Waypoint", at));
    // The player at 0, the bot at 2: from the player minus from the bot, 9 - 7, 2 - 4, 5 - 3; heights do not count.
    const Vec3 player{0, 3, 0};
    // The player's height of 3 would lengthen its distances if it counted; the whole numbers
    // expected below show that it does not.
    const Vec3 bot{0, 0, 2};
    EXPECT_EQ(Avoid::Scores(player, bot, points, nullptr, nullptr), (std::vector<float>{2, -2, 2}));
    // Reached: 2 - 1.4 x 2; targeted: -2 + 0.8 x 2.
    const std::vector<float> scores = Avoid::Scores(player, bot, points, points[0].Get(), points[1].Get());
    EXPECT_FLOAT_EQ(scores[0], -0.8f);
    // The bonus is taken from the size of the score, not its sign. Multiplying -2 by 1.8 would
    // give -3.6 and push the target down instead of holding it.
    EXPECT_FLOAT_EQ(scores[1], -0.4f);
    EXPECT_FLOAT_EQ(scores[2], 2.0f);
}

// A single digit gets a space behind it, so "+9 " is as wide as "+43".
TEST_F(CoinRushRulesTest, TheEarnedCoinsReadWithAPlusAndShortenThousands) {
    EXPECT_EQ(CrEarnedCoinElement::Format(0), "+0 ");
    EXPECT_EQ(CrEarnedCoinElement::Format(9), "+9 ");
    EXPECT_EQ(CrEarnedCoinElement::Format(43), "+43");
    EXPECT_EQ(CrEarnedCoinElement::Format(1500), "+1.5k");
}

TEST_F(CoinRushRulesTest, ThePlayersUpgradesTakeNoSetBonusIntoCoinRush) {
    GameConfig::Instance();
    UseRemoteSettings("{}");
    UpgradeController::Initialize();
    CharacterStats base{.Manevuerability = 50,
                        .MaxRotationSpeed = 10,
                        .Acceleration = 20,
                        .ReachingDistance = 2,
                        .ChargeDuration = 1,
                        .RunningSpeedThresholds = {8, 12, 16}};
    // The thresholds must come out unchanged in spite of this bonus, so it is removed and not
    // worked into the speeds.
    base.SetBonuses.SpeedBonus = 0.5f;
    // Default upgrades change nothing, which leaves the dropped set bonus as the only difference
    // checked here.
    const CharacterStats plain = CoinRushPlayerController::PlayerUpgradeHandler(base, GameUpgrades{});
    EXPECT_EQ(plain.RunningSpeedThresholds, base.RunningSpeedThresholds);
    EXPECT_EQ(plain.Acceleration, base.Acceleration);
    EXPECT_EQ(plain.SetBonuses.SpeedBonus, 0.0f);

    const CharacterStats upgraded =
        CoinRushPlayerController::PlayerUpgradeHandler(base, GameUpgrades{.SpeedLevel = 5, .AgilityLevel = 5});
    // Only the direction of each change is checked, so the upgrade curves can be tuned without
    // touching this test. A better charge is a shorter one.
    EXPECT_GT(upgraded.RunningSpeedThresholds[2], 16.0f);
    EXPECT_GT(upgraded.Acceleration, 20.0f);
    EXPECT_LT(upgraded.ChargeDuration, 1.0f);
}

TEST_F(CoinRushRulesTest, AKnockDownDuringTheCoinsShrinkCutsItOffAndPopsAFreshCoin) {
    SceneObject& player = Scene::Create("Player");
    // Inactive while the coin is attached, so that the controller does not start without it.
    player.SetActive(false);
    auto& controller = player.Add<CoinRushPlayerController>();
    SceneObject& coin = player.AddChild("Coin");
    coin.SetActive(false);
    controller.CoinObject = &coin;
    player.SetActive(true);

    controller.ShowCoin();
    RunSeconds(0.58); // half a second at full size, then into the shrink
    ASSERT_TRUE(coin.ActiveSelf());
    // Called in the middle of the shrink. The first animation has to be stopped here, or its end
    // would switch the coin off during the second one.
    controller.ShowCoin();
    EXPECT_FLOAT_EQ(coin.LocalScale().x, 0.3f) << "the new pop starts small";
    RunSeconds(0.2); // past the end of the old shrink
    EXPECT_TRUE(coin.ActiveSelf()) << "the old shrink must not hide the new coin";
    EXPECT_NEAR(coin.LocalScale().x, 0.7f, 0.01f);
    // By now 0.9 s have passed since the second call, and that animation has run to its own end
    // and hidden the coin.
    RunSeconds(0.7);
    EXPECT_FALSE(coin.ActiveSelf());
}

TEST_F(CoinRushRulesTest, ARunnerClimbsToTheTopSpeedOfItsLevelAndStopsTenTimesAsFast) {
    auto configuration = std::make_shared<CharacterConfiguration>();
    configuration->Stats = {.Manevuerability = 50,
                            .MaxRotationSpeed = 10,
                            .Acceleration = 20,
                            .ChargeDuration = 1,
                            .RunningSpeedThresholds = {8, 12, 16}};
    SceneObject& object = Scene::Create("Runner");
    object.SetActive(false);
    auto& runner = object.Add<CoinRushCharacterBehaviour>();
    runner.Parameters = configuration;
    object.SetActive(true);

    runner.TryRaging();
    EXPECT_EQ(runner.SpeedLevel(), CoinRushCharacterBehaviour::Start) << "standing, it cannot rage";
    // A drag of 0.05 is too short to set the runner off, while the full length drag below does.
    runner.Move(Math::Forward * 0.05f);
    EXPECT_FALSE(runner.IsMoving()) << "too short a drag";

    runner.Move(Math::Forward);
    // 30 steps of 0.02 s at 20 a second would give 12, so the speed is held at the first threshold
    // of 8.
    for (int step = 0; step < 30; ++step)
        runner.Step(Time::FixedDeltaTime);
    EXPECT_FLOAT_EQ(runner.Speed(), 8.0f);
    runner.TryRaging();
    EXPECT_EQ(runner.SpeedLevel(), CoinRushCharacterBehaviour::Raging);
    // Raging lifts the limit to the last threshold. The 8 still missing take 0.4 s, or 20 steps,
    // so 30 are enough to reach 16.
    for (int step = 0; step < 30; ++step)
        runner.Step(Time::FixedDeltaTime);
    EXPECT_FLOAT_EQ(runner.Speed(), 16.0f);

    // Halting resets the level and the charge at once, but the speed still has to be braked away:
    // 4 in each step, so four steps from 16.
    runner.Halt();
    EXPECT_EQ(runner.SpeedLevel(), CoinRushCharacterBehaviour::Start);
    EXPECT_EQ(runner.Charge(), 0.0f);
    for (int step = 0; step < 4; ++step)
        runner.Step(Time::FixedDeltaTime);
    EXPECT_FLOAT_EQ(runner.Speed(), 0.0f) << "200 a second takes 16 away in 0.08 s";
}

TEST_F(CoinRushRulesTest, ARunnerTurnsAtItsCapWhileSlowAndByTheSpeedRuleOnceFast) {
    auto configuration = std::make_shared<CharacterConfiguration>();
    // With this acceleration one step of 0.02 s adds 20, so the runner is at its only speed
    // threshold from the first step on and the speed in the turning rule stays 20.
    configuration->Stats = {.Manevuerability = 10,
                            .MaxRotationSpeed = 10,
                            .Acceleration = 1000,
                            .ChargeDuration = 1,
                            .RunningSpeedThresholds = {20}};
    SceneObject& object = Scene::Create("Runner");
    object.SetActive(false);
    auto& runner = object.Add<CoinRushCharacterBehaviour>();
    runner.Parameters = configuration;
    object.SetActive(true);

    // The turn in a step is the angle still missing times 10 / 20, but at most 10 degrees. The cap
    // holds while 20 or more are missing; below that each step halves the rest.
    runner.Move(Math::Right);
    runner.Step(Time::FixedDeltaTime); // 90 x 10 / 20 = 45, capped at 10
    EXPECT_NEAR(Math::SignedAngle(Math::Forward, object.Forward(), Math::Up), 10.0f, 0.01f);
    runner.Step(Time::FixedDeltaTime); // 80 x 10 / 20 = 40, capped
    runner.Step(Time::FixedDeltaTime); // 70: 35
    for (int step = 0; step < 3; ++step)
        runner.Step(Time::FixedDeltaTime); // down to 30 off course
    runner.Step(Time::FixedDeltaTime);     // 30 x 10 / 20 = 15, capped at 10
    runner.Step(Time::FixedDeltaTime);     // 20 x 10 / 20 = 10
    runner.Step(Time::FixedDeltaTime);     // 10 x 10 / 20 = 5, by the rule
    // Eight steps of 10 and a last one of 5 make 85, so the runner is still 5 degrees short of its
    // course.
    EXPECT_NEAR(Math::SignedAngle(Math::Forward, object.Forward(), Math::Up), 85.0f, 0.01f);
}

} // namespace
