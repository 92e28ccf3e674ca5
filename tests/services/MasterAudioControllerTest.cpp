/*
 * Drives the game's sound through the events, panels and settings that govern it, and checks what
 * reaches the audio output. The fixture swaps that output for one that keeps the gain of each
 * playing voice, while a subscription collects the names of the groups asked for; the tests read
 * either record or ask a playlist directly. Start comes first in each test because it builds the
 * scene, and StartCrowd must precede Audible, which looks up the voice that it remembered.
 */
#include "services/sound/MasterAudioController.h"

#include "content/GameScene.h"
#include "data/PlayerData.h"
#include "engine/audio/Audio.h"
#include "engine/core/Screen.h"
#include "engine/device/Network.h"
#include "engine/storage/Preferences.h"
#include "match/GameBaseController.h"
#include "match/GameController.h"
#include "match/MatchController.h"
#include "match/presentation/MatchLineupAnimationBehaviour.h"
#include "progression/upgrades/UpgradeController.h"
#include "screens/params/GameOverPanelParams.h"
#include "services/ads/OrvAd.h"
#include "support/BlankPanels.h"
#include "support/EngineTest.h"
#include "ui/elements/ButtonClickPublisherBehaviour.h"
#include "ui/elements/DynamicCurrencyBehaviour.h"
#include "ui/elements/TabClickPublisherBehaviour.h"
#include "ui/navigation/Nav.h"

using namespace Engine;
using namespace Game;
using namespace Orvanta;

namespace {

/// Remembers the loudness of every voice that is still playing.
struct Loudspeaker : AudioOutput {
    void Start(VoiceId voice, const AudioClip&, bool, VoiceMix mix) override { Gains[voice] = mix.Gain; }
    void SetMix(VoiceId voice, VoiceMix mix) override {
        // Without this check the index operator would add an entry for a voice that has stopped,
        // and the voice would count as playing again.
        if (Gains.contains(voice))
            Gains[voice] = mix.Gain;
    }
    void Stop(VoiceId voice) override { Gains.erase(voice); }

    std::map<VoiceId, float> Gains;
};

/// The whole scene offline, with blank panels, and a record of the sound groups asked for.
class MasterAudioControllerTest : public EngineTest {
protected:
    void Start(bool soundOn = true) {
        Screen::SetSize({540, 960});
        // Stored before the scene is built, so a test can begin with the sound already off instead
        // of switching it off later.
        PlayerData::Instance().SetSound(soundOn);
        BuildSceneWithBlankPanels(
            {"LoadingPanel", "MainMenuPanel", "InGamePanel", "GameOverPanel", "CustomizationPanel"});
        // A failed ASSERT leaves only this helper: the failure is recorded, but the calling test
        // runs on.
        ASSERT_TRUE(RunUntil([] { return Nav::Panel()->CompareActiveContentType("MainMenuPanel"); }, 2));
        // Subscribed once the menu is open, so Played holds nothing from the way there.
        Audio::Instance().GroupPlayed.Subscribe([this](const std::string& group, bool) { Played.push_back(group); });
    }

    /// Whether a click would be heard now, and a playing loop too.
    bool Audible() {
        // Starts a fresh click on each call, so it gets the gain that a new voice has now, while
        // the crowd shows whether a voice already playing was changed too. A muted click must
        // still start with a gain of zero: if it had no entry, at() would throw.
        const float click = _speaker.Gains.at(MasterAudioController::PlaySound("CommonButton"));
        EXPECT_EQ(click > 0, _speaker.Gains.at(_crowd) > 0) << "the effects and the ambience disagree";
        return click > 0;
    }

    void StartCrowd() {
        MasterAudioController::Instance()->PlayMusic("StadiumAmbiance", "StadiumAmbiance");
        // The map is sorted by id, so its last entry is the newest voice as long as ids rise with
        // each start. The music has to have started a voice by now, since an empty map has no last
        // entry.
        _crowd = std::prev(_speaker.Gains.end())->first;
    }

    /// Opens the panel and waits until it is open.
    void Show(const SharedPanelParams& panel) {
        const std::string type = panel->ContentType;
        Nav::Panel()->ChangePanel(panel);
        ASSERT_TRUE(RunUntil([&] { return Nav::Panel()->CompareActiveContentType(type); }, 2)) << type;
    }
    void Show(const std::string& panel) { Show(PanelParams(panel)); }

    std::vector<std::string> Played;

private:
    // Installed while the fixture is constructed, hence before Start builds the scene, so voices
    // started there are recorded as well.
    Loudspeaker& _speaker = InstallService<AudioOutput, Loudspeaker>();
    VoiceId _crowd = VoiceId::None;
};

void StartAd(AdFormat format) {
    OrvAd::AdStarted.Raise(format, "placement");
}

void EndAd(AdFormat format) {
    OrvAd::AdFinished.Raise(format, "placement", AdUserResult::Watched);
}

TEST_F(MasterAudioControllerTest, AFullScreenAdOwnsTheMuteUntilItEnds) {
    Start();
    StartCrowd();
    EXPECT_TRUE(Audible());

    // The banner is started and never ended, so it must leave the sound alone from its very start.
    StartAd(AdFormat::Banner);
    EXPECT_TRUE(Audible());
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::RewardedVideo}) {
        SCOPED_TRACE(static_cast<int>(format));
        StartAd(format);
        EXPECT_FALSE(Audible());
        // Resuming, regaining focus and switching the sound on each lift a mute in the next test;
        // here none of them may, because the ad holds it.
        GameBaseController::PauseStateChanged.Raise(true);
        GameBaseController::PauseStateChanged.Raise(false);
        GameBaseController::FocusStateChanged.Raise(true);
        PlayerData::Instance().SetSound(true);
        EXPECT_FALSE(Audible()) << "only the ad's end unmutes";
        EXPECT_EQ(MasterAudioController::Instance()->MuteSource, MuteSource::Ad);
        EndAd(format);
        EXPECT_TRUE(Audible());
        EXPECT_EQ(MasterAudioController::Instance()->MuteSource, MuteSource::Self);
    }

    // No AdFinished follows this start, so the recovery event alone has to lift the ad's mute.
    StartAd(AdFormat::Interstitial);
    GameController::Instance()->GameRecoveredAfterAd.Raise();
    EXPECT_TRUE(Audible()) << "a result that goes on without the ad's end";
}

// Each mute is lifted by its own counterpart before the next begins, so every step starts from
// audible sound and shows one cause alone.
TEST_F(MasterAudioControllerTest, PauseLostFocusAndTheSoundSwitchMute) {
    Start();
    StartCrowd();
    GameBaseController::PauseStateChanged.Raise(true);
    EXPECT_FALSE(Audible());
    GameBaseController::PauseStateChanged.Raise(false);
    EXPECT_TRUE(Audible());
    GameBaseController::FocusStateChanged.Raise(false);
    EXPECT_FALSE(Audible());
    GameBaseController::FocusStateChanged.Raise(true);
    EXPECT_TRUE(Audible());
    PlayerData::Instance().SetSound(false);
    EXPECT_FALSE(Audible());
    PlayerData::Instance().SetSound(true);
    EXPECT_TRUE(Audible());
}

TEST_F(MasterAudioControllerTest, WithTheSoundSwitchedOffNothingUnmutesButTheSwitch) {
    Start(false);
    StartCrowd();
    EXPECT_FALSE(Audible()) << "the setting holds from the start";

    // This and the three pairs after it would end in audible sound with the setting on. With it
    // off, the end of a mute has to respect the setting and not simply restore the gain.
    StartAd(AdFormat::Interstitial);
    EndAd(AdFormat::Interstitial);
    EXPECT_FALSE(Audible()) << "the end of an ad";
    StartAd(AdFormat::RewardedVideo);
    GameController::Instance()->GameRecoveredAfterAd.Raise();
    EXPECT_FALSE(Audible()) << "a recovery after an ad";
    GameBaseController::PauseStateChanged.Raise(true);
    GameBaseController::PauseStateChanged.Raise(false);
    EXPECT_FALSE(Audible()) << "a resume";
    GameBaseController::FocusStateChanged.Raise(false);
    GameBaseController::FocusStateChanged.Raise(true);
    EXPECT_FALSE(Audible()) << "regained focus";

    PlayerData::Instance().SetSound(true);
    EXPECT_TRUE(Audible());
}

TEST_F(MasterAudioControllerTest, EventsPlayTheirGroups) {
    Start();
    const UpgradeData paid{.Price = 120}, free{.Price = 0};
    // Each case pairs an event with the exact list of groups it may cause; an empty list demands
    // silence. The two upgrade cases differ only in the order of their arguments, which shows that
    // the price of the first one decides: 120 plays the purchase sound, 0 plays nothing.
    const std::vector<std::pair<std::function<void()>, std::vector<std::string>>> cases = {
        {[] { ButtonClickPublisherBehaviour::ButtonClicked.Raise(); }, {"CommonButton"}},
        {[] { TabClickPublisherBehaviour::TabClicked.Raise(); }, {"TabChange"}},
        {[] { MatchController::KickOffDone.Raise(); }, {"StartWhistle"}},
        {[] { MatchController::GoalScored.Raise(GoalReason::Shoot, nullptr, Side::Home); }, {"Goaall"}},
        {[] { MatchLineupAnimationBehaviour::CountdownIterated.Raise(0); }, {"Countdown_1"}},
        {[] { MatchLineupAnimationBehaviour::CountdownIterated.Raise(-1); }, {}},
        {[&] { UpgradeController::OnUpgraded.Raise(paid, free); }, {"BuyItem"}},
        {[&] { UpgradeController::OnUpgraded.Raise(free, paid); }, {}},
        {[] { Nav::Overlay()->Open(OverlayParams("PurchaseFailedOverlay")); }, {"PurchaseFailed"}},
        {[] { Nav::Overlay()->Open(OverlayParams("PurchaseSuccessOverlay")); }, {"PurchaseSuccessful"}},
    };
    for (const auto& [raise, expected] : cases) {
        // Drops what earlier cases played, so the comparison below also catches an extra group or
        // a wrong order.
        Played.clear();
        raise();
        RunSeconds(1); // An overlay is open once it has come in.
        EXPECT_EQ(Played, expected);
    }
}

TEST_F(MasterAudioControllerTest, OnlyAWonResultCheers) {
    Start();
    for (const MatchResultType result : {MatchResultType::Win, MatchResultType::Draw, MatchResultType::Lose}) {
        SCOPED_TRACE(static_cast<int>(result));
        Played.clear();
        MatchStatistics statistics;
        statistics.MatchResult = result;
        Show(GameOverPanelParams("GameOverPanel", statistics, 0, 1, 0.0f, 0));
        const std::vector<std::string> cheers = {"Victory", "LevelProgress"};
        EXPECT_EQ(Played, result == MatchResultType::Win ? cheers : std::vector<std::string>());
        // Leaves the result panel so that the next pass opens it anew; whatever this return plays
        // is cleared at the top of the loop.
        Show("MainMenuPanel");
    }
}

TEST_F(MasterAudioControllerTest, TheShopLowersTheMenuMusicAndTheMatchBringsTheCrowd) {
    Start();
    const auto playlist = [](const char* name) {
        return MasterAudioController::Instance()->PlayListControllers.At(name);
    };
    Show("CustomizationPanel");
    // The volume follows the panel even though this playlist is silent, as the check of IsPlaying
    // below shows.
    EXPECT_FLOAT_EQ(playlist("MainMenu")->Volume(), 0.35f);
    Show("MainMenuPanel");
    EXPECT_FLOAT_EQ(playlist("MainMenu")->Volume(), 0.6f);
    EXPECT_FALSE(playlist("MainMenu")->IsPlaying()) << "music is off in the configuration";

    Played.clear();
    Show("InGamePanel");
    EXPECT_TRUE(playlist("StadiumAmbiance")->IsPlaying());
    EXPECT_FALSE(playlist("InGame")->IsPlaying());
    // The countdown sound is given a moment to come, and it is counted rather than compared with
    // the whole list, so other groups may play meanwhile.
    RunSeconds(0.35);
    EXPECT_EQ(std::ranges::count(Played, "CountdownScreen"), 1);

    Show("MainMenuPanel");
    EXPECT_FALSE(playlist("StadiumAmbiance")->IsPlaying());
}

TEST_F(MasterAudioControllerTest, TheSoundSwitchBringsBackThePanelsOwnAmbience) {
    Start();
    const auto crowd = [] { return MasterAudioController::Instance()->PlayListControllers.At("StadiumAmbiance"); };
    PlayerData::Instance().SetSound(false);
    PlayerData::Instance().SetSound(true);
    EXPECT_FALSE(crowd()->IsPlaying()) << "the menu has no ambience";

    Show("InGamePanel");
    // Stopped by hand, so that only switching the sound back on can account for the crowd playing
    // at the end.
    crowd()->Stop();
    PlayerData::Instance().SetSound(false);
    PlayerData::Instance().SetSound(true);
    EXPECT_TRUE(crowd()->IsPlaying());
}

TEST_F(MasterAudioControllerTest, ACoinCountTicksFifteenTimesWithinItsSpanUnlessALevelIsCompleting) {
    Start();
    DynamicCurrencyBehaviour::CurrencyChangeStarted.Raise(1.5f);
    // Fifteen ticks in 1.5 seconds are one every 0.1 seconds on average; the extra 0.1 seconds
    // would also reveal a tick too many.
    RunSeconds(1.6);
    EXPECT_EQ(std::ranges::count(Played, "CoinIncrease"), 15);

    Played.clear();
    // The fanfare has to be started before the count, since its playing is what keeps the ticks
    // away.
    MasterAudioController::PlaySound("LevelCompleted");
    DynamicCurrencyBehaviour::CurrencyChangeStarted.Raise(1.0f);
    RunSeconds(1.1);
    EXPECT_EQ(std::ranges::count(Played, "CoinIncrease"), 0) << "no tick while the level's fanfare plays";
}

} // namespace
