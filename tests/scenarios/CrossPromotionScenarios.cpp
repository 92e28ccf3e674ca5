/*
 * Runs the game against a scripted local server and checks how it fetches, shows, reports and
 * stores a promoted game's video. The fixture registers the replies that the tests share, and each
 * test adds the handshake, with promotions on or off, before it starts a GameRun. The outcome is
 * then read from the requests that the server recorded, the profile's journal of opened links and
 * the files in the profile's cache. Registering a path again replaces its reply, which the tests
 * use to change the handshake or spoil the clip.
 */
#include "engine/video/VideoEncoder.h"
#include "support/EngineTest.h"
#include "support/GameRun.h"
#include "support/Oddities.h"
#include "support/ScriptedServer.h"
#include "support/TemporaryFolder.h"

#include <fstream>
#include <functional>
#include <sstream>

using Engine::Json;
using Reply = ScriptedServer::Reply;
using testing::ElementsAre;

namespace {

// Encodes a tiny real video to a temporary file and gives back its bytes. The folder is declared
// first, so it lasts until the file has been read.
std::string ClipBytes() {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "clip.mp4";
    Engine::VideoEncoder::Write(file, 32, 24, 10, 10, [](int index, Engine::Bitmap& picture) {
        // Even and odd frames get different colours, so the picture changes from one frame to the
        // next.
        std::ranges::fill(picture.Pixels, index % 2 ? 0xFF2F8BFFu : 0xFFFFC629u);
    });
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

class CrossPromotionScenario : public EngineTest {
protected:
    // The handshake is left out here, so a test has to call ServeHandshake itself. Promotion()
    // needs the server's address, which is there because members are built before this body runs.
    CrossPromotionScenario() {
        _server.On("/clip.mp4", Reply{.Body = ClipBytes(), .ContentType = "video/mp4"});
        _server.On("/seen", Reply::Ok(""));
        _server.On("/tapped", Reply::Ok(""));
        _server.On("/crossPromotion/click", Reply::Ok(""));
        _server.On("/crossPromotion/getPromotion", Envelope(Promotion()));
    }

    // The space in the id is deliberate input for two checks: it becomes %20 in the click request
    // and stays as it is in the cached file's name, "promo 1.mp4".
    Json Promotion() const {
        return Json::Object({{"id", "promo 1"},
                             {"gameId", 4},
                             {"gameName", "Other Game"},
                             {"videoUrl", _server.Url() + "/clip.mp4"},
                             {"impressionUrl", _server.Url() + "/seen"},
                             {"adjustUrl", _server.Url() + "/tapped"},
                             {"storeUrl", "https://store.example/details?hl=en&id=com.other"}});
    }

    // Puts the members beside ServerReturnCode at the top level, not in an object of their own.
    static Reply Envelope(const Json& members) {
        Json envelope = Json::Object({{"ServerReturnCode", 0}});
        for (const auto& [name, value] : members.Members())
            envelope.Set(name, value);
        return Reply::Ok(envelope.ToText());
    }

    // Only crossPromotionEnabled follows the argument; cpEnabled stays true and the promotion is
    // sent either way. Both settings objects travel as JSON text inside the JSON, while
    // crossPromotion is a plain nested object.
    void ServeHandshake(bool promotionEnabled) {
        const Json gameSettings = Json::Object({{"crossPromotionEnabled", promotionEnabled}});
        _server.On("/tracker/initialize",
                   Envelope(Json::Object({{"playerId", 77},
                                          {"gameSettings", gameSettings.ToText()},
                                          {"settings", R"({"cpEnabled":true,"menuButtonsDisplayLevel":1})"},
                                          {"crossPromotion", Promotion()}})));
    }

    // GoogleTest builds a new fixture for each test, so request counts start at zero, and both
    // members outlive the GameRun in the test's body.
    ScriptedServer _server;
    TestProfile _profile;
};

TEST_F(CrossPromotionScenario, ThePromotionPlaysInTheMenuReportsItsDisplayAndOpensItsStorePageOnATap) {
    ServeHandshake(true);
    GameRun game(_profile, {.Backend = _server.Url()});
    game.Do({"until Promotion", "wait 1"});

    EXPECT_EQ(_server.Requests("/clip.mp4").size(), 1u);
    EXPECT_EQ(_server.Requests("/seen").size(), 1u);
    const auto next = _server.Requests("/crossPromotion/getPromotion");
    ASSERT_EQ(next.size(), 1u);
    EXPECT_THAT(next[0].FieldNames(),
                ElementsAre("playerId", "gameId", "shownPromotions", "platform", "lastPromotionId"));
    // The promotion now playing already counts as shown when the next one is asked for.
    EXPECT_EQ(next[0].Field("shownPromotions"), "promo 1");

    game.Do({"tap Promotion", "wait 1", "tap PromotionPlay", "wait 1"});
    const auto clicks = _server.Requests("/crossPromotion/click");
    // One click comes from the tap on Promotion and one from PromotionPlay; each also calls the
    // adjustUrl and opens a link, hence the twos below.
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_EQ(clicks[0].Target, "/crossPromotion/click?playerId=77&gameId=16&promotionId=promo%201&platform=2");
    EXPECT_EQ(_server.Requests("/tapped").size(), 2u);
    game.Do("quit");
    EXPECT_EQ(_profile.Journal("links").size(), 2u);
}

TEST_F(CrossPromotionScenario, WithoutTheServersFlagOrWithoutAdsNoPromotionIsFetchedOrShown) {
    ServeHandshake(false);
    {
        GameRun game(_profile, {.Backend = _server.Url()});
        game.Do({"until Play", "wait 2"});
        // Try lets the command fail and returns its reply. A reply without "ok" counts as true, so
        // it fails the check.
        EXPECT_FALSE(game.Try("until Promotion 1")["ok"].AsBool().value_or(true));
    }
    ServeHandshake(true);
    const TestProfile vip;
    vip.Write({{"IsVip", true}});
    GameRun game(vip, {.Backend = _server.Url()});
    game.Do({"until Play", "wait 2"});
    EXPECT_FALSE(game.Try("until Promotion 1")["ok"].AsBool().value_or(true));
    // Both games used the same server, so these two checks cover the run without the flag and the
    // VIP's.
    EXPECT_TRUE(_server.Requests("/clip.mp4").empty());
    EXPECT_TRUE(_server.Requests("/seen").empty());
}

TEST_F(CrossPromotionScenario, AVideoThatCannotBePlayedIsFetchedAgainThreeTimesAndTheMenuStaysUsable) {
    _server.On("/clip.mp4", Reply::Ok("not a video"));
    ServeHandshake(true);
    GameRun game(_profile, {.Backend = _server.Url()});
    game.Do({"until Play", "wait 3"});
    // The first fetch and three more make 4.
    EXPECT_EQ(_server.Requests("/clip.mp4").size(), 4u);
    EXPECT_FALSE(game.Try("until Promotion 1")["ok"].AsBool().value_or(true));
    EXPECT_TRUE(_server.Requests("/seen").empty());
    game.Do({"tap Play", "kickoff"});
}

TEST_F(CrossPromotionScenario, AStoredVideoIsPlayedOnlyFromAFileOfTheCache) {
    namespace fs = std::filesystem;
    _server.On("/elsewhere.mp4", Reply{.Body = ClipBytes(), .ContentType = "video/mp4"});
    ServeHandshake(true);
    const TemporaryFolder outside;
    // Opening a named pipe to read blocks until something writes to it, and nothing here does, so
    // a game that opened this one would hang.
    Oddities::Fifo.Make(outside.Path() / "fifo.mp4", {});
    // Where the video of the promotion that the server sends is stored as being, given the profile's cache.
    const std::vector<std::function<std::string(const fs::path& cache)>> storedPaths = {
        [&](const fs::path&) { return _server.Url() + "/elsewhere.mp4"; },
        [&](const fs::path&) { return (outside.Path() / "fifo.mp4").string(); },
        [](const fs::path& cache) {
            // No game has run on this profile yet, so the cache folder must be made before the
            // pipe can be put in it.
            fs::create_directories(cache);
            Oddities::Fifo.Make(cache / "promo 1.mp4", {});
            return (cache / "promo 1.mp4").string();
        },
    };
    for (const auto& storedPath : storedPaths) {
        const TestProfile profile;
        // Id and VideoUrl match what the server sends, so only the stored path sets this entry
        // apart.
        const Json entry =
            Json::Object({{"Id", "promo 1"},
                          {"VideoUrl", Promotion()["videoUrl"]},
                          {"CachedVideoLocalPath", storedPath(profile.Folder() / "cache/OrvCrossPromo")}});
        profile.Write({{"CachedCrossPromotions", Json::Object({{"Promotions", Json::Array({entry})}}).ToText()}});
        GameRun game(profile, {.Backend = _server.Url(), .PatienceSeconds = 30});
        game.Do({"until Promotion", "quit"});
        EXPECT_TRUE(_server.Requests("/elsewhere.mp4").empty()) << entry.ToText();
        // In the third case a pipe stood at this very path, so the check also shows that a
        // downloaded file took its place.
        EXPECT_TRUE(fs::is_regular_file(profile.Folder() / "cache/OrvCrossPromo/promo 1.mp4")) << entry.ToText();
    }
    // Three stored paths with one download each: none of them spared the game the fetch.
    EXPECT_EQ(_server.Requests("/clip.mp4").size(), 3u);
}

} // namespace
