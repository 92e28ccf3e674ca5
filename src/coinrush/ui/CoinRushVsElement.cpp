/*
 * Runs the opening as a chain of tweens and delayed callbacks. Enabling the element puts the bands
 * out of sight and slides them in; once they have arrived the texts appear, and after a wait an
 * optional countdown runs before the bands leave again. The finger's demonstration starts at the
 * same moment but keeps its own timing. The chain relies on the band positions, and the
 * demonstration on the circle's tint, that OnEnable records before it starts either.
 */
#include "coinrush/ui/CoinRushVsElement.h"

#include "coinrush/CoinRushController.h"
#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "data/models/CustomizationItemData.h"
#include "engine/core/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Culture.h"
#include "engine/text/Localization.h"
#include "engine/tween/Tween.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/CoroutineController.h"
#include "leagues/LeaderboardController.h"

namespace Game::CoinRush {
using namespace Engine;
using Orvanta::CoroutineController;

namespace {

// Even indices show the shot and odd ones the slide, so 4 play shot, slide, shot, slide. At one
// second each, plus half a second for the press before each, the whole show lasts about six
// seconds.
constexpr int Demonstrations = 4;
constexpr float PressedScale = 0.7f;
constexpr float PressSeconds = 0.5f;
// Must stay shorter than PressSeconds: the circle's tween is then over before the fill's
// completion puts the initial tint back, and cannot overwrite it.
constexpr float CircleSeconds = 0.2f;
constexpr float ShowSeconds = 0.5f;

// Animates y alone: x is read afresh at each step, so a change made to it meanwhile is kept. The
// lambdas refer to the band itself, which has to outlive the tween.
Tween SlideY(AnchoredRect& band, float y, float seconds) {
    return Tween::To(
        &band, [&band] { return band.AnchoredPosition().y; },
        [&band](float value) {
            band.SetAnchoredPosition({band.AnchoredPosition().x, value});
        },
        y, seconds);
}

} // namespace

void CoinRushVsElement::OnEnable() {
    MiddleAreaText->SetText(Localization::Translate("InGameTextsFetch/CoinRush"));
    CoinRushHintText->SetText(Localization::Translate("InGameTextsFetch/CoinRushHint"));

    MiddleAreaTextBgImage->Owner().SetActive(false);
    const GameConfig& config = GameConfig::Instance();
    _containerAnimTime = config.VersusContainerAnimTime;
    _vsTextwaitTime = config.VersusTextShowTime;
    _countdownTime = config.VersusCountdownTime;
    QuestContainer->SetActive(false);
    CoinRushHintText->Owner().SetActive(false);
    TutorialContainer->SetActive(false);

    // OnDisable puts this tint back, so that the next enabling does not take a half-faded colour
    // for the initial one.
    _circleImageInitialColor = TutorialCircleImage->Tint();
    PlayerClipChanged.Raise({});

    if (!_initialized) {
        // On the first enabling the bands still stand where the layout has them, which is their
        // closed place. It has to be recorded before the shift, or the slide would have nowhere to
        // return to. BgFlatColorBottom goes with the top positions and BgFlatColorTop with the
        // bottom ones, here and in both slides.
        _topContainerClosedPosition = BgFlatColorBottom->AnchoredPosition();
        _botContainerClosedPosition = BgFlatColorTop->AnchoredPosition();
        SetContainersOffScreen();
        _topContainerOpenedPosition = BgFlatColorBottom->AnchoredPosition();
        _botContainerOpenedPosition = BgFlatColorTop->AnchoredPosition();
        _initialized = true;
    } else {
        // From the second time on the bands may stand anywhere along a slide, so the recorded
        // positions are used and nothing is measured again.
        BgFlatColorBottom->SetAnchoredPosition(_topContainerOpenedPosition);
        BgFlatColorTop->SetAnchoredPosition(_botContainerOpenedPosition);
    }

    StartingTutorialContainer->SetActive(true);
    PlayContainersAnim();
    PlayBottomAnimations();

    CoinRushController::MatchEnded.Subscribe(this, &CoinRushVsElement::OnMatchEnded);
    CoinRushController::MatchStarted.Subscribe(this, &CoinRushVsElement::OnMatchStarted);
}

void CoinRushVsElement::OnDisable() {
    TutorialCircleFillImage->SetFillAmount(0.0f);
    TutorialHandImageRect->Owner().SetLocalScale(Vec3(1.0f));
    TutorialCircleImage->SetTint(_circleImageInitialColor);
    PlayerClipChanged.Raise({});
    CoinRushHintText->Owner().SetActive(false);
    MiddleAreaText->Owner().SetActive(false);
}

void CoinRushVsElement::OnMatchStarted() {
    CoinRushController::MatchStarted.Unsubscribe(this, &CoinRushVsElement::OnMatchStarted);
}

void CoinRushVsElement::OnMatchEnded(const CoinRushStatistics&) {
    CoinRushController::MatchEnded.Unsubscribe(this, &CoinRushVsElement::OnMatchEnded);
}

void CoinRushVsElement::ToggleContainer(bool show) {
    StartingTutorialContainer->SetActive(show);
}

void CoinRushVsElement::SetContainersOffScreen() {
    // A screen's height in layout units is enough to clear it from any place.
    const auto height = static_cast<float>(Screen::Height());
    const auto shift = [](AnchoredRect& band, float by) {
        band.SetAnchoredPosition(band.AnchoredPosition() + Vec2(0, by));
    };
    // On a screen 2000 high the bands move by +8000 and -8000 in y, so they part in opposite
    // directions.
    shift(*BgFlatColorBottom, height * 4);
    shift(*BgFlatColorTop, -height * 4);
}

void CoinRushVsElement::PlayContainersAnim() {
    // Both slides last equally long, so the completion of the second one stands for the two.
    SlideY(*BgFlatColorBottom, _topContainerClosedPosition.y, _containerAnimTime);
    SlideY(*BgFlatColorTop, _botContainerClosedPosition.y, _containerAnimTime).OnComplete(WhileAlive(this, [this] {
        AfterBandsIn();
    }));
}

void CoinRushVsElement::AfterBandsIn() {
    CoinRushHintText->Owner().SetActive(true);
    MiddleAreaText->Owner().Parent()->SetActive(true);
    MiddleAreaText->Owner().SetActive(true);
    MiddleAreaTextBgImage->Owner().SetActive(true);
    const GameConfig& config = GameConfig::Instance();
    float wait = config.VersusTextShowTime;
    // From level 4, with quests enabled, the quests take the tutorial's place and the wait is a
    // second shorter: a show time of 3 then waits 2 seconds.
    if (PlayerData::Instance().Level() > 3 && config.QuestsEnabled) {
        QuestContainer->SetActive(true);
        wait -= 1.0f;
    } else {
        TutorialContainer->SetActive(true);
    }
    CoroutineController::DoAfterGivenTime(wait, WhileAlive(this, [this] { Continue(); }));
}

void CoinRushVsElement::Continue() {
    // Both ways end by parting the bands and raising CountdownFinished. With the countdown the
    // coroutine does so, hence the early return.
    if (GameConfig::Instance().MSACountdownEnabled) {
        CoroutineController::StartCoroutine(CountDownCoroutine());
        return;
    }
    DisposeTutorialScreenAnimation();
    CountdownFinished.Raise();
}

Routine CoinRushVsElement::CountDownCoroutine() {
    int left = _countdownTime;
    // A countdown of zero or less skips the loop and finishes at once.
    while (left > 0) {
        MiddleAreaText->SetText(std::to_string(left));
        // The text shows the number before the decrement and listeners get the one after it: from
        // 3, the text runs 3, 2, 1 and the event 2, 1, 0.
        --left;
        CountdownIterated.Raise(left);
        co_await Seconds(1.0f);
    }
    DisposeTutorialScreenAnimation();
    // Raised when the bands have only begun to slide away, so listeners run before the screen is
    // clear.
    CountdownFinished.Raise();
}

void CoinRushVsElement::DisposeTutorialScreenAnimation() {
    MiddleAreaText->Owner().SetActive(false);
    MiddleAreaTextBgImage->Owner().SetActive(false);
    CoinRushHintText->Owner().SetActive(false);
    TutorialContainer->SetActive(false);
    QuestContainer->SetActive(false);
    SlideY(*BgFlatColorBottom, _topContainerOpenedPosition.y, _containerAnimTime);
    SlideY(*BgFlatColorTop, _botContainerOpenedPosition.y, _containerAnimTime).OnComplete(WhileAlive(this, [this] {
        StartingTutorialContainer->SetActive(false);
    }));
}

void CoinRushVsElement::PlayBottomAnimations() {
    SceneObject& hand = TutorialHandImageRect->Owner();
    // Shrinking the hand stands for pressing. Only the first press is made here; PlayDemonstration
    // makes the later ones itself.
    Tween::Scale(hand, Vec3(PressedScale), PressSeconds).WithEase(Ease::Linear).OnComplete(WhileAlive(this, [this] {
        PlayDemonstration(0);
    }));
}

// Fills the circle, lets go, raises the figure's clip and, ShowSeconds later, stills the figure
// and either stops or presses again for the next index. The next run starts from the last callback
// of this one, so runs do not overlap.
void CoinRushVsElement::PlayDemonstration(int index) {
    Image& circle = *TutorialCircleImage;
    Image& fill = *TutorialCircleFillImage;
    Tween::To(
        &circle, [&circle] { return circle.Tint(); }, [&circle](Color tint) { circle.SetTint(tint); },
        Color(1, 1, 1, 1), CircleSeconds);
    Tween::To(
        &fill, [&fill] { return fill.FillAmount(); }, [&fill](float amount) { fill.SetFillAmount(amount); }, 1.0f,
        PressSeconds)
        .OnComplete(WhileAlive(this, [this, index] {
            TutorialCircleFillImage->SetFillAmount(0.0f);
            Tween::Scale(TutorialHandImageRect->Owner(), Vec3(1.0f), PressSeconds).WithEase(Ease::Linear);
            TutorialCircleImage->SetTint(_circleImageInitialColor);
            PlayerClipChanged.Raise(index % 2 == 0 ? "ShotAnim" : "SlideAnim");
            CoroutineController::DoAfterGivenTime(
                ShowSeconds, WhileAlive(this, [this, index] {
                    PlayerClipChanged.Raise({});
                    if (index + 1 >= Demonstrations)
                        return;
                    Tween::Scale(TutorialHandImageRect->Owner(), Vec3(PressedScale), PressSeconds)
                        .WithEase(Ease::Linear)
                        .OnComplete(WhileAlive(this, [this, index] { PlayDemonstration(index + 1); }));
                }));
        }));
}

void CoinRushVsElement::SetTeamInfos(const TeamData& home, const TeamData& away) {
    _homeTeam = home;
    PlayerNameText->SetText(home.Name);
    // Without uniform data the picture and the tint stay as they were.
    if (home.UniformData) {
        PlayerImage->SetPicture(home.UniformData->Icon);
        PlayerBgImage->SetTint(home.UniformData->MainColor);
    }
    if (GameConfig::Instance().ShowProfileVsScreen) {
        PlayerLevelText->Owner().Parent()->SetActive(true);
        // Set before the translation is fetched, so that the text can take the level in.
        Localization::SetParameter("Level", std::to_string(home.Level));
        PlayerLevelText->SetText(Culture::Current().ToUpper(Localization::Translate("Popups/Lvl")));
        const Ref<LeaderboardController> leagues = LeaderboardController::TryInstance();
        // The rank is the home team's, but whether it shows depends on the away team being a
        // leaderboard player. A rank of 7 reads "7.".
        const bool ranked = leagues && leagues->LeaderboardEnabled() && away.IsLeaderboardPlayer;
        if (ranked)
            PlayerRankText->SetText(std::to_string(home.Rank) + ".");
        PlayerRankText->Owner().Parent()->SetActive(ranked);
    } else {
        PlayerRankContainer->SetActive(false);
        PlayerLevelText->Owner().Parent()->SetActive(false);
    }
    if (const Ref<LeaderboardController> leagues = LeaderboardController::TryInstance())
        PlayerFlagImage->SetPicture(leagues->CountryFlags.GetFlag(home.Nationality));
}

} // namespace Game::CoinRush
