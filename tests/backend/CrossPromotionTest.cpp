/*
 * Checks how promotions are fetched, announced, cached and tapped, using a scripted server and a
 * cache folder on disk. A test usually starts the game with one promotion in the handshake and
 * then reports the latest one as shown, which makes the game request the next. Announced
 * promotions gather in one list in order. Results are read from that list, from the index in the
 * preferences, from the files in the cache and from the server's log of requests.
 */
#include "backend/promotion/OrvGmCrossPromotion.h"

#include "backend/OrvGm.h"
#include "backend/promotion/CrossPromoCacheManager.h"
#include "data/PlayerData.h"
#include "engine/device/AppInfo.h"
#include "engine/device/Links.h"
#include "engine/storage/Preferences.h"
#include "support/BackendTest.h"
#include "support/Held.h"

#include <fstream>
#include <set>

using namespace Engine;
using namespace Orvanta;
using testing::ElementsAre;
using testing::Pair;

namespace {

class CrossPromotionTest : public BackendTest {
protected:
    static constexpr const char* NextPath = "/crossPromotion/getPromotion";

    // The two videos differ in their text, so a file's content tells which address it came from.
    CrossPromotionTest() {
        _server.On("/one.mp4", Reply::Ok("first video"));
        _server.On("/two.mp4", Reply::Ok("second video"));
        OrvGmCrossPromotion::CrossPromotionIsReady.Subscribe(
            [this](const CrossPromotionData& data) { _ready.push_back(data); });
    }

    // The default video address ends in a query that itself contains a dot. The file must still be
    // called a.mp4, so the extension has to come from the path alone.
    Json Promotion(const std::string& id, const std::string& video = "/one.mp4?signed=a.b") const {
        return Json::Object({{"id", id},
                             {"gameId", 4},
                             {"gameName", "Other"},
                             {"videoUrl", _server.Url() + video},
                             {"impressionUrl", _server.Url() + "/seen"},
                             {"adjustUrl", _server.Url() + "/tapped"},
                             {"storeUrl", "https://store.example/details?hl=en&id=com.other"}});
    }

    // The short run gives the video time to arrive and the promotion time to be announced.
    void StartWith(const Json& promotion) {
        Start({{"settings", R"({"cpEnabled":true})"}, {"crossPromotion", promotion}});
        RunSeconds(0.2);
    }

    // The reply is scripted first, because reporting a promotion as shown sets off the request for
    // it. At least one promotion must have been announced, since back() needs an element.
    void ShowAndGet(const Json& next) {
        _server.On(NextPath, Success(next.Members()));
        OrvGm::CrossPromotion().NotifyPromotionShown(_ready.back());
        RunSeconds(0.2);
    }

    // Reads the index as it is written in the preferences, in stored order, and not what the cache
    // manager holds in memory.
    static std::vector<std::string> StoredIds() {
        std::vector<std::string> ids;
        for (const Json& entry :
             Held(Json::Parse(Held(Preferences::GetString("CachedCrossPromotions"))))["Promotions"].Items())
            ids.push_back(Held(entry["Id"].AsString()));
        return ids;
    }

    /// The files in a folder of the cache; none when it does not exist.
    std::set<std::string> Files(const char* folder) const {
        std::set<std::string> names;
        std::error_code missing;
        // Given an error code, the iterator does not throw for a folder that is missing but starts
        // at its end, which leaves the set empty.
        for (const auto& file : std::filesystem::directory_iterator(_cache.Path() / folder, missing))
            names.insert(file.path().filename());
        return names;
    }

    // Reads the first line only, which is enough for the short texts used here. A file that cannot
    // be opened gives an empty string, so it never equals an expected text.
    static std::string Content(const std::string& path) {
        std::string text;
        std::getline(std::ifstream(path), text);
        return text;
    }

    std::vector<CrossPromotionData> _ready;
};

TEST_F(CrossPromotionTest, AVideoIsDownloadedOnceAndAgainOnlyWhenItsAddressChanges) {
    StartWith(Promotion("a"));
    ASSERT_EQ(_ready.size(), 1u);
    EXPECT_EQ(_ready[0].CachedVideoLocalPath, _cache.Path() / "OrvCrossPromo/a.mp4");
    EXPECT_EQ(Content(_ready[0].CachedVideoLocalPath), "first video");
    EXPECT_EQ(Held(Json::Parse(Held(Preferences::GetString("CachedCrossPromotions"))))["Promotions"][0],
              _ready[0].ToJson());

    ShowAndGet(Promotion("b", "/two.mp4"));
    // Promotion a comes back with the address it had before, so its file is used again and the
    // count stays at 1.
    ShowAndGet(Promotion("a"));
    EXPECT_EQ(RequestCount("/one.mp4"), 1);

    ShowAndGet(Promotion("a", "/two.mp4"));
    // By now a, b and a again have been shown. The list names each id once, "a,b", while the last
    // id is the most recent one, a.
    EXPECT_THAT(LastRequest(NextPath).Fields,
                ElementsAre(Pair("playerId", "5000000001"), Pair("gameId", "16"), Pair("shownPromotions", "a,b"),
                            Pair("platform", "2"), Pair("lastPromotionId", "a")));
    EXPECT_EQ(Content(_ready.back().CachedVideoLocalPath), "second video");
    // The first video may still be on show when its replacement arrives, so it is moved to Recycle
    // and not deleted.
    EXPECT_EQ(Content(std::filesystem::directory_iterator(_cache.Path() / "Recycle")->path()), "first video");

    // Once the second video has been displayed, the first is on show no more.
    ShowAndGet(Promotion("a"));
    ASSERT_EQ(Files("Recycle").size(), 1u);
    EXPECT_EQ(Content(_cache.Path() / "Recycle" / *Files("Recycle").begin()), "second video");
}

TEST_F(CrossPromotionTest, AStoredPromotionNeedsNoDownloadAndTheRecycleFolderGoes) {
    // A folder inside the folder, so removing it takes a recursive delete.
    std::filesystem::create_directories(_cache.Path() / "Recycle/old");
    const std::string kept = _cache.Path() / "OrvCrossPromo/a.mp4";
    // The index writes its keys with capitals, unlike the server's replies. The video address
    // equals the one served, which is what lets the entry stand in for a download.
    const Json entry =
        Json::Object({{"Id", "a"}, {"VideoUrl", Promotion("a")["videoUrl"]}, {"CachedVideoLocalPath", kept}});
    Preferences::SetString("CachedCrossPromotions", Json::Object({{"Promotions", Json::Array({entry})}}).ToText());
    StartWith(Promotion("a"));
    EXPECT_EQ(_ready.at(0).CachedVideoLocalPath, kept);
    EXPECT_EQ(RequestCount("/one.mp4"), 0);
    EXPECT_FALSE(std::filesystem::exists(_cache.Path() / "Recycle"));
}

TEST_F(CrossPromotionTest, AStoredVideoIsTakenOnlyWhenItIsThePromotionsOwnFileOfTheCache) {
    namespace fs = std::filesystem;
    const std::string own = _cache.Path() / "OrvCrossPromo/a.mp4";
    const TemporaryFolder outside;
    // None of these is the file that promotion a owns: a web address, a file elsewhere, a path
    // that climbs out through "..", the file of another promotion, a relative path and an empty
    // one.
    const std::vector<std::string> foreign = {
        _server.Url() + "/two.mp4",
        outside.Path() / "a.mp4",
        _cache.Path() / "OrvCrossPromo/../../" / outside.Path().filename() / "a.mp4",
        _cache.Path() / "OrvCrossPromo/b.mp4",
        "a.mp4",
        "",
    };
    for (const std::string& path : foreign) {
        const Json entry =
            Json::Object({{"Id", "a"}, {"VideoUrl", Promotion("a")["videoUrl"]}, {"CachedVideoLocalPath", path}});
        // A sound entry next to the bad one shows that only the bad one is dropped, not the whole
        // index.
        const Json kept =
            Json(entry).Set("Id", "k").Set("CachedVideoLocalPath", (_cache.Path() / "OrvCrossPromo/k.mp4").string());
        Preferences::SetString("CachedCrossPromotions",
                               Json::Object({{"Promotions", Json::Array({entry, kept})}}).ToText());
        CrossPromoCacheManager::Initialize();
        EXPECT_FALSE(CrossPromoCacheManager::GetCachedPromo("a")) << path;
        EXPECT_THAT(StoredIds(), ElementsAre("k")) << path;
    }

    // The right path, through a link that stands in place of the cache's folder.
    fs::create_directories(outside.Path() / "elsewhere");
    std::ofstream(outside.Path() / "elsewhere/a.mp4") << "a video outside the profile";
    fs::remove_all(_cache.Path() / "OrvCrossPromo");
    // The stored path is now spelled correctly but leads outside through the link, so comparing
    // the text of paths is not enough to refuse it.
    fs::create_directory_symlink(outside.Path() / "elsewhere", _cache.Path() / "OrvCrossPromo");
    const Json linked =
        Json::Object({{"Id", "a"}, {"VideoUrl", Promotion("a")["videoUrl"]}, {"CachedVideoLocalPath", own}});
    Preferences::SetString("CachedCrossPromotions", Json::Object({{"Promotions", Json::Array({linked})}}).ToText());
    CrossPromoCacheManager::Initialize();
    EXPECT_FALSE(CrossPromoCacheManager::GetCachedPromo("a"));
    // Removes the link and not the folder behind it, so the start below can have a real folder
    // there.
    fs::remove(_cache.Path() / "OrvCrossPromo");

    const Json address = Json::Object(
        {{"Id", "a"}, {"VideoUrl", Promotion("a")["videoUrl"]}, {"CachedVideoLocalPath", _server.Url() + "/two.mp4"}});
    // This time the whole game runs: the entry is refused, and the video is fetched from the
    // promotion's own address into its own file, while the stored address is never requested.
    Preferences::SetString("CachedCrossPromotions", Json::Object({{"Promotions", Json::Array({address})}}).ToText());
    StartWith(Promotion("a"));
    EXPECT_EQ(_ready.at(0).CachedVideoLocalPath, own);
    EXPECT_EQ(Content(own), "first video");
    EXPECT_EQ(RequestCount("/two.mp4"), 0);
}

TEST_F(CrossPromotionTest, NoTwoPromotionsShareAVideoFile) {
    // Each row gives an id, a video path and the file name due. Escaping the dot keeps id "a.mp4"
    // without an extension (a%2Emp4) apart from id "a" with one (a.mp4). Escaping the percent sign
    // as well keeps id "a%2Emp4" apart from both, as a%252Emp4.
    const std::vector<std::tuple<std::string, std::string, std::string>> names = {
        {"a", "/v.mp4", "a.mp4"},
        {"a.mp4", "/v", "a%2Emp4"},
        {"a%2Emp4", "/v", "a%252Emp4"},
        {"a.b", "/v.mp4", "a%2Eb.mp4"},
    };
    for (const auto& [id, path, name] : names) {
        CrossPromotionData data;
        data.Id = id;
        data.VideoUrl = "https://videos.example" + path;
        EXPECT_EQ(data.VideoFileName(), name);
    }

    _server.On("/video", Reply::Ok("third video"));
    // The same clash on disk: without escaping, both of these promotions would be stored as a.mp4,
    // and deleting one would take the other's video.
    StartWith(Promotion("a.mp4", "/video"));
    ShowAndGet(Promotion("a"));
    const std::string other = _ready.at(0).CachedVideoLocalPath;
    EXPECT_NE(_ready.back().CachedVideoLocalPath, other);
    EXPECT_EQ(Content(_ready.back().CachedVideoLocalPath), "first video");
    CrossPromoCacheManager::DeleteCachedPromotion("a");
    EXPECT_EQ(Content(other), "third video");
}

TEST_F(CrossPromotionTest, OnlyTheVideosOfTheLastFewPromotionsServedAreKept) {
    namespace fs = std::filesystem;
    fs::create_directories(_cache.Path() / "OrvCrossPromo");
    std::ofstream(_cache.Path() / "OrvCrossPromo/left-behind.mp4") << "a video that no index names";
    StartWith(Promotion("a"));
    // With the one from the start, the order served is a, b, c, a, d, e. Serving a again makes it
    // newer than b and c, so d pushes out b and e pushes out c, leaving a, d and e.
    for (const char* id : {"b", "c", "a", "d", "e"})
        ShowAndGet(Promotion(id));
    EXPECT_EQ(RequestCount("/one.mp4"), 5) << "a, served again, was still kept";
    EXPECT_EQ(Files("OrvCrossPromo"), (std::set<std::string>{"a.mp4", "d.mp4", "e.mp4"}));
    EXPECT_TRUE(Files("Recycle").empty()) << "b and c, which nothing plays, went at once, as at the start what no "
                                             "index named";

    // Reads the index again as a new start would, to show that the preferences agree with the
    // files.
    CrossPromoCacheManager::Initialize();
    EXPECT_THAT(StoredIds(), ElementsAre("a", "d", "e"));
}

TEST_F(CrossPromotionTest, APromotionWhoseDownloadFailedIsNotStored) {
    StartWith(Promotion("a", "/missing.mp4"));
    // The promotion is announced even though its video could not be fetched.
    ASSERT_EQ(_ready.size(), 1u);
    ShowAndGet(Promotion("b"));
    EXPECT_EQ(Content(_ready.back().CachedVideoLocalPath), "first video");
    EXPECT_THAT(StoredIds(), ElementsAre("b"));
    ShowAndGet(Promotion("a", "/missing.mp4"));
    // Promotion a was served twice with the same address, but the failure is remembered and no
    // second request is made.
    EXPECT_EQ(RequestCount("/missing.mp4"), 1) << "not again in the same run";
    EXPECT_THAT(StoredIds(), ElementsAre("b"));
}

TEST_F(CrossPromotionTest, LinksInTheCacheAreNeverFollowed) {
    namespace fs = std::filesystem;
    const TemporaryFolder outside;
    // One folder to be found behind the Recycle link and one behind the link for the videos. Their
    // files are compared at the end to show that nothing was emptied or overwritten.
    for (const char* folder : {"emptied", "moved"}) {
        fs::create_directories(outside.Path() / folder);
        std::ofstream(outside.Path() / folder / "a.mp4") << "not the cache's";
    }
    std::ofstream(outside.Path() / "victim") << "not the cache's";
    fs::create_directory_symlink(outside.Path() / "emptied", _cache.Path() / "Recycle");
    fs::create_directory_symlink(outside.Path() / "moved", _cache.Path() / "OrvCrossPromo");

    StartWith(Promotion("a"));
    EXPECT_EQ(Content(_ready.at(0).CachedVideoLocalPath), "first video");
    EXPECT_FALSE(fs::is_symlink(_cache.Path() / "OrvCrossPromo"));
    // A link where the next video is to be written: the download has to replace it, since writing
    // through it would overwrite the victim.
    fs::create_symlink(outside.Path() / "victim", _cache.Path() / "OrvCrossPromo/b.mp4");
    ShowAndGet(Promotion("b", "/two.mp4"));
    EXPECT_EQ(Content(_ready.back().CachedVideoLocalPath), "second video");
    // The address of b changes, so its old video is moved to Recycle. That makes a real folder
    // there, in which the next link can be placed.
    ShowAndGet(Promotion("b"));
    fs::create_directory_symlink(outside.Path() / "emptied", _cache.Path() / "Recycle/inner");
    // Emptying Recycle has to remove the inner link itself and must not descend into the folder
    // behind it.
    CrossPromoCacheManager::Initialize();
    EXPECT_FALSE(fs::exists(_cache.Path() / "Recycle"));
    for (const fs::path& file :
         {outside.Path() / "emptied/a.mp4", outside.Path() / "moved/a.mp4", outside.Path() / "victim"})
        EXPECT_EQ(Content(file), "not the cache's") << file;

    // The cache itself as a link, to a folder that looks like one.
    fs::create_directories(outside.Path() / "cache/OrvCrossPromo");
    fs::create_directories(outside.Path() / "cache/Recycle");
    std::ofstream(outside.Path() / "cache/OrvCrossPromo/c.mp4") << "not the cache's";
    fs::create_directory_symlink(outside.Path() / "cache", _cache.Path() / "cache");
    // The folder changes while the game is running, so the cache is initialized again to take it
    // up.
    AppInfo::Current().CacheFolder = _cache.Path() / "cache";
    CrossPromoCacheManager::Initialize();
    ShowAndGet(Promotion("c"));
    EXPECT_EQ(Content(_ready.back().CachedVideoLocalPath), "first video");
    EXPECT_FALSE(fs::is_symlink(_cache.Path() / "cache"));
    EXPECT_EQ(Content(outside.Path() / "cache/OrvCrossPromo/c.mp4"), "not the cache's");
    EXPECT_TRUE(fs::exists(outside.Path() / "cache/Recycle"));
}

TEST_F(CrossPromotionTest, ItWaitsForAdsToBeOnAndForTheGamesCondition) {
    // Set before the start, so the game comes up with ads off and promotions must stay
    // uninitialized.
    Preferences::SetBool("IsVip", true);
    StartWith(Promotion("a"));
    EXPECT_FALSE(OrvGmCrossPromotion::IsInitialized());

    bool allowed = false;
    // Registered before the VIP state ends, because promotions are initialized soon after that.
    // The flag is captured by reference, so the later change to true is seen.
    OrvGm::CrossPromotion().CrossPromoteAfter([&] { return allowed; });
    OrvPlayerData::SetIsVip(false);
    RunSeconds(0.2);
    EXPECT_TRUE(OrvGmCrossPromotion::IsInitialized());
    EXPECT_TRUE(_ready.empty());
    allowed = true;
    RunSeconds(0.2);
    EXPECT_EQ(_ready.size(), 1u);
}

TEST_F(CrossPromotionTest, ABrokenVideoIsFetchedAgainThreeTimes) {
    // Answers each announcement by reporting the video as broken, which asks for another download.
    // The loop ends after the first try and three more, 4 requests in all.
    OrvGmCrossPromotion::CrossPromotionIsReady.Subscribe(
        [](const auto& data) { OrvGm::CrossPromotion().NotifyPromotionFailed(data); });
    StartWith(Promotion("a", "/missing.mp4"));
    RunSeconds(2);
    EXPECT_EQ(RequestCount("/missing.mp4"), 4);
    EXPECT_EQ(_ready.back().CachedVideoLocalPath, "");
}

TEST_F(CrossPromotionTest, ATapIsReportedAndOpensTheStore) {
    struct RecordingLinks : Links {
        void OpenStorePage(const std::string& link) override { Opened = link; }
        std::string Opened;
    };
    // Stands in for the service that opens links, so the address can be read and no store is
    // opened. The reference is used after the tap, so the service must stay installed until then.
    const RecordingLinks& links = InstallService<Links, RecordingLinks>();
    StartWith(Promotion("a&b c"));
    OrvGm::CrossPromotion().TrackImpression(_ready.at(0));
    OrvGm::CrossPromotion().RedirectToAppPage(_ready.at(0));
    RunSeconds(0.2);
    // Unescaped, the "&" in the id would end the parameter early and the space would break the
    // address. They must arrive as %26 and %20.
    EXPECT_EQ(LastRequest("/crossPromotion/click").Target,
              "/crossPromotion/click?playerId=5000000001&gameId=16&promotionId=a%26b%20c&platform=2");
    EXPECT_EQ(LastRequest("/seen").Method + LastRequest("/tapped").Method, "GETGET");
    // The id is found although another parameter stands before it, and only the id goes into the
    // store link.
    EXPECT_EQ(links.Opened, "market://details?id=com.other");

    // The digits count only after "id" at the start of a path segment: "id123" gives 123, while
    // "game2" gives nothing.
    EXPECT_EQ(OrvGmCrossPromotion::ParseIdFromStoreUrl("https://apps.example/de/app/word-duel/id123?mt=8"), "123");
    EXPECT_EQ(OrvGmCrossPromotion::ParseIdFromStoreUrl("https://apps.example/game2"), "");
}

TEST_F(CrossPromotionTest, APromotionThatIsIncompleteOrReachesOutsideIsRejected) {
    Json incomplete = Promotion("a");
    incomplete.Erase("adjustUrl");
    // Each entry breaks one rule: a missing field, a value that is no object, an id that is empty
    // or would act as a path, or an address with a scheme other than a web one.
    for (const Json& promotion :
         {incomplete, Json("text"), Promotion("../a"), Promotion("/etc/a"), Promotion(""), Promotion("..", "/video"),
          Promotion("a").Set("videoUrl", "file:///etc/passwd"), Promotion("a").Set("storeUrl", "javascript:x")})
        EXPECT_FALSE(CrossPromotionData::FromWire(promotion)) << promotion.ToText();
    EXPECT_TRUE(CrossPromotionData::FromWire(Promotion("a").Set("impressionUrl", "")));
}

} // namespace
