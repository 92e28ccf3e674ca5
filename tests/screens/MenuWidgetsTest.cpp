/*
 * Tests small menu elements on bare scene objects, without building the screens they normally sit
 * in. Player data, remote settings and navigation events are changed directly, and the tests look
 * at which objects become active or which locks are changed. Setup order matters in many of them,
 * because an element takes its first state when it is added or enabled and afterwards follows
 * events.
 */
#include "data/PlayerData.h"
#include "engine/scene/SceneObject.h"
#include "match/GameBaseController.h"
#include "progression/shop/PremiumShopController.h"
#include "screens/elements/EnergyRewardButtonElement.h"
#include "screens/elements/PlayerRenderModelContainerBehaviour.h"
#include "screens/elements/PremiumShopRouterButtonBehaviour.h"
#include "screens/elements/UniformSpecialEffectBehaviour.h"
#include "screens/params/MainMenuPanelParams.h"
#include "support/RemoteSettings.h"
#include "support/ScreenTest.h"
#include "ui/navigation/Nav.h"
#include "ui/navigation/OverlayManager.h"
#include "ui/navigation/PanelManager.h"

using namespace Engine;
using namespace Game;
using namespace Orvanta;

namespace {

/// Keeps what the button does with its own energy lock, which no other reason shares.
class WatchedEnergyButton : public EnergyRewardButtonElement {
public:
    std::vector<bool> EnergyLocks; ///< Whether each change freed the button.

    void ToggleCollectWithAdContainer(bool isActive, const std::string& hash) override {
        // Locks are told apart by their hash, and the button's own energy lock uses its instance
        // id. Changes with another hash are passed on but not recorded.
        if (hash == std::to_string(InstanceId()))
            EnergyLocks.push_back(isActive);
        // The base call keeps the real behaviour, so the test watches the button without replacing
        // what it does.
        EnergyRewardButtonElement::ToggleCollectWithAdContainer(isActive, hash);
    }
};

using MenuWidgetsTest = ScreenTest;

TEST_F(MenuWidgetsTest, TheEnergyVideoCanBeUsedOnlyBelowTheMaximum) {
    UseRemoteSettings(R"({"maxEnergy": 10})");
    // Maximum and energy are set before the button exists, because its first lock is decided when
    // it is added.
    PlayerData::Instance().SetEnergy(10);
    WatchedEnergyButton& button = Scene::Create("GetEnergy").Add<WatchedEnergyButton>();
    EXPECT_THAT(button.EnergyLocks, testing::ElementsAre(false)) << "full at the start";

    PlayerData::Instance().SetEnergy(9);
    PlayerData::Instance().SetEnergy(0);
    PlayerData::Instance().SetEnergy(10);
    // Against a maximum of 10, energies 9 and 0 each free the button and 10 locks it again, which
    // adds true, true, false to the first entry.
    EXPECT_THAT(button.EnergyLocks, testing::ElementsAre(false, true, true, false));

    UseRemoteSettings(R"({"maxEnergy": 5})");
    PlayerData::Instance().SetEnergy(8);
    EXPECT_EQ(button.EnergyLocks.size(), 4u) << "above the maximum nothing changes";

    button.SetEnabled(false);
    PlayerData::Instance().SetEnergy(1);
    EXPECT_EQ(button.EnergyLocks.size(), 4u) << "a disabled button no longer follows the energy";
}

class PremiumShopRouterTest : public MenuWidgetsTest {
protected:
    // The level is set before the router is added, and the event is raised after it, so that the
    // router is there to receive it. The level belongs to the shared player data: a second call
    // also changes it for routers made earlier.
    SceneObject& Router(int level) {
        PlayerData::Instance().SetLevel(level);
        SceneObject& object = Scene::Create("Shop");
        object.Add<PremiumShopRouterButtonBehaviour>();
        GameBaseController::Initialized.Raise(true);
        return object;
    }

    // Until this has run, the shop counts as not ready, and routers stay hidden at whatever level
    // these tests use.
    static void OpenShop() { Scene::Create("PremiumShop").Add<PremiumShopController>().Initialize(); }
};

TEST_F(PremiumShopRouterTest, ShowsFromTheRemoteLevelOnceTheShopIsReady) {
    UseRemoteSettings(R"({"psDisplayLevel": 4})");
    OpenShop();
    SceneObject& router = Router(3);
    EXPECT_FALSE(router.ActiveSelf());

    PlayerData::Instance().SetLevel(4);
    EXPECT_TRUE(router.ActiveSelf());

    // Reaching the level ended the subscription: a later change of level leaves a hidden router hidden.
    router.SetActive(false);
    PlayerData::Instance().SetLevel(5);
    EXPECT_FALSE(router.ActiveSelf());
    // Enabling makes the router check again: level 5 is above the required 4 and the shop is
    // ready, so it stays visible.
    router.SetActive(true);
    EXPECT_TRUE(router.ActiveSelf()) << "enabled at a level that is reached";
}

TEST_F(PremiumShopRouterTest, StaysHiddenWhileTheShopIsNotReady) {
    UseRemoteSettings(R"({"psDisplayLevel": 4})");
    // Level 9 is past the required 4, so the missing shop is what hides this one. The next router
    // starts at level 2 and is below the limit as well.
    SceneObject& reached = Router(9);
    SceneObject& waiting = Router(2);
    EXPECT_FALSE(reached.ActiveSelf());
    PlayerData::Instance().SetLevel(6);
    EXPECT_FALSE(waiting.ActiveSelf());

    // It stays subscribed, so the shop's start and the next level show it.
    OpenShop();
    PlayerData::Instance().SetLevel(7);
    EXPECT_TRUE(waiting.ActiveSelf());
    // This router is enabled by hand and checks itself anew, now at level 7 with the shop started.
    reached.SetActive(true);
    EXPECT_TRUE(reached.ActiveSelf());
}

TEST_F(MenuWidgetsTest, TheSetEffectFollowsTheActivePanel) {
    Nav::Panel()->Open(MainMenuPanelParams(1, 0, 0));
    RunFrames(2);
    SceneObject& root = Scene::Create("SetEffect");
    // Kept inactive until both effects are assigned; otherwise the behaviour would be enabled
    // before it had anything to switch.
    root.SetActive(false);
    SceneObject& menu = root.AddChild("Menu");
    SceneObject& inGame = root.AddChild("InGame");
    auto& effects = root.Add<UniformSpecialEffectBehaviour>();
    effects.MenuEffect = &menu;
    effects.InGameEffect = &inGame;
    root.SetActive(true);
    EXPECT_TRUE(menu.ActiveSelf());
    EXPECT_FALSE(inGame.ActiveSelf()) << "the menu is in front when it is enabled";

    struct Case {
        const char* Panel;
        bool Menu, InGame;
    };
    // The match, versus and coin rush panels want the in-game effect, the other three the menu
    // one. The order makes the effect switch both ways, and one case follows another of the same
    // kind to show that nothing flips needlessly.
    for (const auto& [panel, menuShown, inGameShown] : {Case{"InGamePanel", false, true},
                                                        {"VersusPanel", false, true},
                                                        {"CustomizationPanel", true, false},
                                                        {"GameOverPanel", true, false},
                                                        {"CoinRushPanel", false, true},
                                                        {"MainMenuPanel", true, false}}) {
        // Only the event is raised and no panel is opened, so the behaviour has to go by the name
        // it is given.
        Nav::Panel()->ActiveViewChanged.Raise(panel);
        EXPECT_EQ(menu.ActiveSelf(), menuShown) << panel;
        EXPECT_EQ(inGame.ActiveSelf(), inGameShown) << panel;
    }
}

TEST_F(MenuWidgetsTest, TheModelContainerShowsWithTheViewsThatHaveACamera) {
    SceneObject& container = Scene::Create("PlayerRenderModel");
    SceneObject& cardCamera = container.AddChild("CardCamera");
    SceneObject& offerCamera = container.AddChild("OfferCamera");
    auto& model = container.Add<PlayerRenderModelContainerBehaviour>();
    // Keys are view names, and overlays and panels share the one map.
    model.Cameras.Add("NoInternetOverlay", &cardCamera);
    model.Cameras.Add("StarterPackPanel", &offerCamera);
    RunFrames();
    EXPECT_FALSE(container.ActiveSelf()) << "hidden from its start";

    // Opening a mapped view must wake the container as well as its camera, although the container
    // has made itself inactive.
    Nav::Overlay()->Open("NoInternetOverlay");
    RunSeconds(0.5);
    EXPECT_TRUE(container.ActiveSelf());
    EXPECT_TRUE(cardCamera.ActiveSelf());
    Nav::Overlay()->Close();
    RunSeconds(0.5);
    EXPECT_FALSE(container.ActiveSelf());
    EXPECT_FALSE(cardCamera.ActiveSelf());

    Nav::Overlay()->Open("PurchaseSuccessOverlay");
    RunSeconds(0.5);
    EXPECT_FALSE(container.ActiveSelf()) << "a view without a camera";

    // The events are followed in their order: a mapped view that closes after another opened hides the model.
    Nav::Panel()->Opening.Raise("StarterPackPanel");
    // The panel's opening showed the model with the offer camera. The late close of the overlay
    // then hides the container but leaves that camera's own active flag set.
    Nav::Overlay()->Closed.Raise("NoInternetOverlay");
    EXPECT_FALSE(container.ActiveSelf());
    EXPECT_TRUE(offerCamera.ActiveSelf());
}

} // namespace
