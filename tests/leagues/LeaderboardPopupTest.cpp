/*
 * Runs the league board popup and the menu's league button as whole screens. The popup tests share
 * a fixture: its constructor installs the network services and points the app at the scripted
 * server, then Start scripts the replies, builds the controllers, waits for the leaderboard client
 * and opens the popup. From there a test only lets time pass and reads which popup or overlay is
 * on top. The button test needs no server; it switches the reachability of the network and looks
 * at the icons.
 */
#include "leagues/views/LeaderboardPopup.h"
#include "engine/core/FrameLoop.h"
#include "engine/device/AppInfo.h"
#include "engine/device/Network.h"
#include "engine/net/CurlTransport.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"
#include "leagues/LeaderboardController.h"
#include "leagues/views/LeaderboardPopupParams.h"
#include "match/GameBaseController.h"
#include "screens/panels/MainMenuPanel.h"
#include "services/InternetConnectionController.h"
#include "support/BoardRecord.h"
#include "support/ScreenTest.h"
#include "support/ScriptedServer.h"
#include "support/SwitchedNetwork.h"
#include "support/TemporaryFolder.h"
#include "ui/elements/ButtonElement.h"
#include "ui/elements/InternetRequiredButtonBehaviour.h"
#include "ui/navigation/Nav.h"

using namespace Engine;
using namespace Game;
using namespace Orvanta;

namespace {

constexpr const char* RankingPath = "/leaderboard/getRankingList";
// Does not fit 32 bits (2^32 is 4'294'967'296), so an id narrowed on its way would no longer match
// the player's row.
constexpr std::int64_t PlayerId = 5'000'000'001;

// The ranking of one board, with the player third. `playerData` is JSON text inside a string, not
// a nested object.
Json Ranking(int id) {
    const auto row = [](std::int64_t playerId, int rank, int score) {
        return Json::Object(
            {{"playerId", playerId}, {"rank", rank}, {"score", score}, {"playerData", R"({"playerName":"A"})"}});
    };
    return Json::Object(
        {{"leaderboardId", id}, {"players", Json::Array({row(1, 1, 10), row(2, 2, 5), row(PlayerId, 3, 4)})}});
}

/// The real popup over the real leaderboard client, which talks to a scripted server. The boards arrive in the order
/// General (id 1), League (id 2), Regional (id 3); the League season ends after `leagueSeconds`.
class LeaderboardPopupTest : public ScreenTest {
protected:
    LeaderboardPopupTest() {
        Localization::SetLanguageCode("en");
        InstallService<Network, SwitchedNetwork>();
        InstallService<HttpTransport, CurlTransport>();
        // The server and the cache folder are members, so both exist before this body runs.
        AppInfo::Current().BackendUrl = _server.Url();
        AppInfo::Current().CacheFolder = _cache.Path();
        // The hook reads `_patience` through `this` on each run, so a test can still change it
        // after construction.
        FrameLoop::Add(Phase::BeforePhysics, [this] { Service<HttpTransport>().AwaitYoungTransfers(_patience); });
    }

    void Start(ScriptedServer::Reply rankings, int leagueSeconds = 3600) {
        const Json boards =
            Json::Array({BoardRecord(1, 0, 3600, 2), BoardRecord(2, 2, leagueSeconds, 2), BoardRecord(3, 1, 3600, 2)});
        // `gameSettings` and `leaderboards` travel as JSON text within the JSON, hence the second
        // ToText().
        const Json handshake = Json::Object({{"ServerReturnCode", 0},
                                             {"playerId", PlayerId},
                                             {"gameSettings", "{}"},
                                             {"leaderboards", boards.ToText()}});
        // Both replies are scripted before the scene is built, so no request of the controllers
        // can come ahead of them.
        _server.On("/tracker/initialize", ScriptedServer::Reply::Ok(handshake.ToText()));
        _server.On(RankingPath, std::move(rankings));
        Scene::Build("Application", nullptr, [](SceneObject& object) {
            object.Add<GameBaseController>();
            object.Add<LeaderboardController>();
        });
        ASSERT_TRUE(RunUntil([] { return LeaderboardController::Instance()->IsInitialized(); }, 10));
        Nav::Popup()->Open(LeaderboardPopupParams());
    }

    // One reply answers for all three boards; the ids must be those Start gives to the boards.
    static ScriptedServer::Reply AllRankings() {
        return ScriptedServer::Reply::Ok(Json::Array({Ranking(1), Ranking(2), Ranking(3)}).ToText());
    }

    /// Shown with its tabs, past the loading overlay.
    static bool PopupShown() { return Nav::Popup()->ActiveView().As<LeaderboardPopup>() && Shows("LeagueTab"); }

    // The content type of the open overlay. It is empty when there are no parameters or no view,
    // and also while the view exists but is not open.
    static std::string OverlayShown() {
        const auto& params = Nav::Overlay()->ActiveParams();
        const Ref<ContentBase> view = Nav::Overlay()->ActiveView();
        return params && view && view->IsOpen() ? params->ContentType : "";
    }

    ScriptedServer _server;
    TemporaryFolder _cache;
    // The limit handed to AwaitYoungTransfers; the test with the silent server lowers it.
    float _patience = 30;
};

TEST_F(LeaderboardPopupTest, TheTabsAreLeagueRegionalAndGlobalWhateverOrderTheBoardsCameIn) {
    Start(AllRankings());
    ASSERT_TRUE(RunUntil(PopupShown, 5));
    std::vector<std::pair<float, std::string>> tabs;
    for (const char* name : {"GlobalTab", "LeagueTab", "RegionalTab"}) {
        const auto tab = Ui::FindWidget(name);
        ASSERT_TRUE(tab) << name;
        tabs.emplace_back(tab->Corner.x, name);
    }
    // Pairs compare by their first member, so this puts the names in order from left to right.
    std::ranges::sort(tabs);
    EXPECT_EQ(tabs[0].second, "LeagueTab");
    EXPECT_EQ(tabs[1].second, "RegionalTab");
    EXPECT_EQ(tabs[2].second, "GlobalTab");
}

TEST_F(LeaderboardPopupTest, RankingsThatDoNotComeWithinFiveSecondsGiveTheNoInternetOverlay) {
    // Set before Start, which already runs frames.
    _patience = 0.5f;
    Start(ScriptedServer::Reply::Silence());
    // Half a second short of the limit the loading overlay must still be there; the change may
    // then come up to 6.5 seconds after opening.
    RunSeconds(4.5);
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(OverlayShown(), "LeaderboardLoadingOverlay");
    ASSERT_TRUE(RunUntil([] { return OverlayShown() == "NoInternetOverlay"; }, 2));
    EXPECT_FALSE(PopupShown());
    // PopupShown is also false for a popup that lacks its tabs, so the view itself is checked too.
    EXPECT_FALSE(Nav::Popup()->ActiveView().As<LeaderboardPopup>());
}

TEST_F(LeaderboardPopupTest, TheEndOfASeasonClosesThePopup) {
    Start(AllRankings(), 4);
    ASSERT_TRUE(RunUntil(PopupShown, 2));
    // One second on, the four-second season must not have closed the popup yet; this rules out a
    // popup that closes at once.
    RunSeconds(1);
    ASSERT_TRUE(PopupShown());
    EXPECT_TRUE(RunUntil([] { return !PopupShown(); }, 4));
}

using LeagueButtonTest = ScreenTest;

TEST_F(LeagueButtonTest, OfflineTheMenuButtonShowsTheNoConnectionIcon) {
    auto& network = InstallService<Network, SwitchedNetwork>();
    InternetConnectionController::Initialize();
    Nav::Panel()->Open(MainMenuPanelParams(1, 1, 0));
    // Runs with the starting reachability first, so the loss comes as a change while the menu is
    // open.
    RunSeconds(1.1);
    network.Value = NetworkReachability::NotReachable;
    RunSeconds(1.1);
    const auto gates = Scene::FindAll<InternetRequiredButtonBehaviour>(Search::All);
    ASSERT_FALSE(gates.empty());
    // Both layouts' buttons, whichever the player's level and the settings would show.
    for (const InternetRequiredButtonBehaviour* gate : gates) {
        // Goes up to the root, because an object below an inactive parent is not active in the
        // hierarchy.
        for (SceneObject* object = &gate->Owner(); object; object = object->Parent())
            object->SetActive(true);
    }
    RunFrames();
    for (const InternetRequiredButtonBehaviour* gate : gates) {
        ASSERT_TRUE(gate->NoInternetIcon);
        const Image& icon = gate->NoInternetIcon->Require<Image>();
        EXPECT_TRUE(icon.Picture()) << "a picture to show";
        EXPECT_TRUE(gate->NoInternetIcon->ActiveSelf());
    }

    // The way back is checked on the same gates: the icon has to go once the network returns.
    network.Value = NetworkReachability::ViaLocalAreaNetwork;
    RunSeconds(1.1);
    for (const InternetRequiredButtonBehaviour* gate : gates)
        EXPECT_FALSE(gate->NoInternetIcon->ActiveSelf());
}

} // namespace
