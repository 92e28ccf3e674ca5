/*
 * Checks where the game's settings come from: the backend's handshake, the copy cached in
 * Preferences, or the built-in defaults. The order of calls matters. The cache has to be filled
 * and the connection controller initialized before the first GameConfig::Instance(), since that
 * start decides whether remote settings are awaited. Handshake and InitializationFailed then play
 * the backend's answers, and values are read from the same config after each.
 */
#include "data/GameConfig.h"

#include "data/models/ItemData.h"
#include "framework/JsonHelper.h"
#include "services/InternetConnectionController.h"
#include "support/EngineTest.h"
#include "support/RemoteSettings.h"

using namespace Engine;
using namespace Game;
using namespace Orvanta;

namespace {

class GameConfigTest : public EngineTest {
protected:
    // The controller comes first so that the config finds a connection as it starts. A test that
    // calls GameConfig::Instance() directly gets the offline start instead.
    static GameConfig& StartOnline() {
        InternetConnectionController::Initialize();
        return GameConfig::Instance();
    }

    // The settings travel as a JSON text inside the outer object, not as a nested object, which is
    // why a malformed or non-object text can be passed here.
    static void Handshake(const std::string& settings, const OrvGmGameSettings& gameSettings = {}) {
        OrvGm::Initialized.Raise(Json::Object({{"settings", settings}}), gameSettings);
    }
};

TEST_F(GameConfigTest, AValueIsReadThroughItsText) {
    struct Case {
        const char* Value;
        int AsInt;
        float AsFloat;
        bool AsBool;
    };
    // Value is pasted in as raw JSON, so quotes tell a string from a number. A present value that
    // does not parse gives 0 or false, not the default: 60.5 is 0 as an int, and 1 is not true as
    // a bool. Only null falls back to the defaults 45, 0.5 and true.
    const Case cases[] = {{"60", 60, 60, false},     {R"("60")", 60, 60, false}, {"60.0", 60, 60, false},
                          {"60.5", 0, 60.5f, false}, {R"("TRUE")", 0, 0, true},  {"true", 0, 0, true},
                          {"1", 1, 1, false},        {R"("NaN")", 0, 0, false},  {"null", 45, 0.5f, true}};
    for (const Case& test : cases) {
        UseRemoteSettings(std::string(R"({"":1,"key":)") + test.Value + "}");
        EXPECT_EQ(RemoteInt("key", 45).Value(), test.AsInt) << test.Value;
        EXPECT_EQ(RemoteFloat("key", 0.5f).Value(), test.AsFloat) << test.Value;
        EXPECT_EQ(RemoteBool("key", true).Value(), test.AsBool) << test.Value;
    }
    EXPECT_EQ(RemoteInt("", 5).Value(), 5);
}

TEST_F(GameConfigTest, TheCacheServesAfterAFailureUntilARetrySucceeds) {
    Preferences::SetString("settings", R"({"matchTime":20})");
    const GameConfig& config = StartOnline();
    int starts = 0;
    OrvGm::RemoteSettings().DoAfterInitialized([&] { ++starts; });
    RunSeconds(1);
    // One second in, the backend has neither answered nor failed, so the start is still held back.
    EXPECT_EQ(starts, 0);

    OrvGm::InitializationFailed.Raise();
    EXPECT_EQ(config.MatchTime.Value(), 20);
    RunSeconds(1);
    // The spaces in this text differ from the cached one on purpose: they show below that the
    // received text is stored as it came, not written anew from parsed values.
    Handshake(R"({ "matchTime": 60 })");
    RunSeconds(1);
    EXPECT_EQ(config.MatchTime.Value(), 60);
    EXPECT_EQ(Preferences::GetString("settings"), R"({ "matchTime": 60 })");
    // A failure followed by a successful retry must still run the waiting callback just once.
    EXPECT_EQ(starts, 1);
}

TEST_F(GameConfigTest, SettingsThatAreNoObjectLeaveTheCacheInForce) {
    Preferences::SetString("settings", R"({"matchTime":20})");
    const GameConfig& config = StartOnline();
    // This is valid JSON but an array, so it must neither replace the values in force nor
    // overwrite the stored text.
    Handshake("[1]");
    EXPECT_EQ(config.MatchTime.Value(), 20);
    EXPECT_EQ(Preferences::GetString("settings"), R"({"matchTime":20})");
}

TEST_F(GameConfigTest, AStartWithoutConnectionTakesLaterGameSettingsButNoRemoteOnes) {
    const GameConfig& config = GameConfig::Instance();
    EXPECT_THAT(config.StoreUrl(), testing::EndsWith("/store/apps/details?id=com.lumex.velotrix"));
    RunFrames(4);
    // Nobody has raised Initialized here: without a connection the remote settings finish by
    // themselves within a few frames, so that the game can start.
    EXPECT_TRUE(OrvGm::RemoteSettings().IsInitialized());

    Handshake(R"({"matchTime":60})", {.AppStoreId = "a&b", .SubscriptionEnabled = true});
    // The late handshake is split: its remote matchTime of 60 is ignored and 45 stays, while the
    // game settings passed beside it take effect. The & in the store id is escaped as %26, or it
    // would end the id parameter in the URL.
    EXPECT_EQ(config.MatchTime.Value(), 45);
    EXPECT_TRUE(config.IsSubscriptionModeActive());
    EXPECT_THAT(config.StoreUrl(), testing::EndsWith("?id=a%26b"));
}

TEST_F(GameConfigTest, ComputedValuesFollowTheirSwitchesAndConstantsIgnoreTheBackend) {
    GameConfig& config = GameConfig::Instance();
    EXPECT_EQ(config.EarnedCoinMultiplier(), 0.06f);
    EXPECT_TRUE(config.TutorialTextOnPlayer());
    // This read has to come before the settings below, as it is what pins the value: the 5 sent
    // later no longer counts.
    EXPECT_EQ(config.PremiumRewardedCooldown(), TimeSpan::FromMinutes(120));
    EXPECT_FALSE(config.LootboxesEnabled()) << "until the switch is taken";

    UseRemoteSettings(R"({"newUpgradeSystemEnabled":true,"framingCameraEnabled":true,"psRewardCooldown":5,)"
                      R"("lootboxEnabled":false,"teamSize":9,"celebratingTime":1,"":2})");
    EXPECT_EQ(config.EarnedCoinMultiplier(), 0.2f);
    EXPECT_FALSE(config.TutorialTextOnPlayer());
    EXPECT_EQ(config.PremiumRewardedCooldown(), TimeSpan::FromMinutes(120)) << "fixed by its first read";
    // These two are constants, so the 9 and the 1 sent above leave them at 5 and 4.
    EXPECT_EQ(std::pair(config.TeamSize.Value(), config.CelebratingTime.Value()), std::pair(5, 4.0f));
    config.CacheLootboxEnabledState();
    EXPECT_FALSE(config.LootboxesEnabled());

    UseRemoteSettings(R"({"lootboxEnabled":true})");
    // LootboxesEnabled answers from a state taken by this call, so the call has to follow the
    // settings it is meant to pick up. The late disabling then overrides a state already taken as
    // true.
    config.CacheLootboxEnabledState();
    EXPECT_TRUE(config.LootboxesEnabled());
    config.LateInitializeDisableLootBox();
    EXPECT_FALSE(config.LootboxesEnabled());
}

TEST_F(GameConfigTest, TheBuiltInItemListsAreReadable) {
    const GameConfig& config = GameConfig::Instance();
    // The built-in texts go through FixJson before they are parsed. The sizes below catch an entry
    // lost on the way, and the first item shows that its fields land in the right places.
    const auto read = [](const std::string& text) {
        return JsonHelper::FromJson<ItemData>(JsonHelper::FixJson(text)).value();
    };
    EXPECT_EQ(read(config.ItemUnlockProgressList).size(), 33U);
    EXPECT_EQ(read(config.ItemUnlockPricedList).size(), 37U);
    EXPECT_EQ(read(config.ItemUnlockRewardedList).size(), 39U);
    EXPECT_EQ(read(config.ItemUnlockProgressList).front(), ItemData(24, 4, 1));
}

} // namespace
