/*
 * Runs the versus screen as a chain of callbacks. OnEnable slides the cards together,
 * AnimationAfterClose leads to CountdownAnimation, and after a hold the countdown coroutine ends
 * in OpenAnimation, which slides them apart and raises the closing events. A subclass can put its
 * own steps in front of the countdown by overriding AnimationAfterClose. The teams from
 * SetTeamInfos are kept until VersusAnimCompleted passes them on.
 */
#include "match/presentation/GameStartAnimationBehaviour.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTween.h"
#include "framework/CoroutineController.h"
#include "leagues/LeaderboardController.h"
#include "match/GameController.h"
#include "match/presentation/TutorialBehaviour.h"
#include "screens/elements/TeamInfoContainerElement.h"

namespace Game {
using namespace Engine;
using namespace Orvanta;

namespace {

// Level 3 still gets the hand; from level 4 on the quests take its place if they are enabled.
constexpr int FirstLevelWithQuestView = 4;

AnchoredRect& RectOf(const Ref<TeamInfoContainerElement>& card) {
    return *card->Container;
}

} // namespace

bool GameStartAnimationBehaviour::TutorialEnabled() {
    return PlayerData::Instance().Level() < FirstLevelWithQuestView || !GameConfig::Instance().QuestsEnabled;
}

// A rematch never counts as searched, nor does a match without a game controller.
bool GameStartAnimationBehaviour::IsOpponentSearched() {
    const Ref<GameController> game = GameController::TryInstance();
    return GameConfig::Instance().OpponentSearchEnabled && game &&
           game->CurrentMatchMode() != LineupMode::RematchLineup;
}

// With a show time of 3 seconds the hold is 3 with the hand, 2 with the quests, and 0 after a
// search, which has already held the cards together.
float GameStartAnimationBehaviour::VSWaitTime() {
    const float showTime = GameConfig::Instance().VersusTextShowTime;
    return IsOpponentSearched() ? 0.0f : TutorialEnabled() ? showTime : showTime - 1.0f;
}

void GameStartAnimationBehaviour::SetTeamInfos(const TeamData& home, const TeamData& away) {
    _homeTeam = home;
    _awayTeam = away;
    const Ref<LeaderboardController> leagues = LeaderboardController::TryInstance();
    _isLeaderboardMatch = leagues && leagues->LeaderboardEnabled() && away.IsLeaderboardPlayer;
    HomeTeamElement->Initialize(home, _isLeaderboardMatch);
    AwayTeamElement->Initialize(away, _isLeaderboardMatch);
}

void GameStartAnimationBehaviour::OnEnable() {
    CountDownText->SetText(std::to_string(GameConfig::Instance().VersusCountdownTime));
    QuestView->SetActive(false);
    VersusContainer->SetActive(false);
    VersusText->Owner().SetActive(false);
    CountDownText->Owner().SetActive(false);

    // Must run before the cards are moved below: on the first enabling this call reads the
    // laid-out positions, and the opened ones derive from them.
    const CardPositions& closed = ClosedPositions();
    const CardPositions opened = OpenedPositions();
    RectOf(HomeTeamElement).SetAnchoredPosition(opened.Home);
    RectOf(AwayTeamElement).SetAnchoredPosition(opened.Away);

    CloseAnimationBegin.Raise();
    MoveCards(closed, [this] { AnimationAfterClose(); });
    Tutorial->PlayBottomTutorialAnimation();
}

void GameStartAnimationBehaviour::OnDisable() {
    CountDownText->Owner().SetActive(false);
}

// By the cards' present heights, since the window may have been resized.
GameStartAnimationBehaviour::CardPositions GameStartAnimationBehaviour::OpenedPositions() {
    // The home card leaves upwards and the away card downwards, each by its own height. A home
    // card closed at y 0 and 200 high opens at y 200.
    const CardPositions& closed = ClosedPositions();
    return {closed.Home + Vec2(0, RectOf(HomeTeamElement).Height()),
            closed.Away - Vec2(0, RectOf(AwayTeamElement).Height())};
}

const GameStartAnimationBehaviour::CardPositions& GameStartAnimationBehaviour::ClosedPositions() {
    // Read once and kept, because a later enabling finds the cards where the last run left them,
    // slid apart.
    if (!_closedPositions)
        _closedPositions = {RectOf(HomeTeamElement).AnchoredPosition(), RectOf(AwayTeamElement).AnchoredPosition()};
    return *_closedPositions;
}

void GameStartAnimationBehaviour::MoveCards(const CardPositions& to, std::function<void()> then) {
    const float seconds = GameConfig::Instance().VersusContainerAnimTime;
    UiTween::AnchoredMove(RectOf(AwayTeamElement), to.Away, seconds);
    // Both moves take the same time, so the callback hangs on one of them alone and runs once.
    UiTween::AnchoredMove(RectOf(HomeTeamElement), to.Home, seconds).OnComplete(WhileAlive(this, std::move(then)));
}

void GameStartAnimationBehaviour::ShowBottomView() {
    if (TutorialEnabled())
        Tutorial->ToggleBottomTutorial(true);
    else
        QuestView->SetActive(true);
}

void GameStartAnimationBehaviour::CountdownAnimation() {
    VersusText->Owner().SetActive(!IsOpponentSearched());
    VersusText->Owner().Parent()->SetActive(true);
    VersusContainer->SetActive(true);
    // Raised before the hold, so listeners get the teams while the cards are still together.
    VersusAnimCompleted.Raise(_homeTeam, _awayTeam);
    ShowBottomView();
    // A zero wait starts the countdown within this same call instead of going through a timer.
    if (const float wait = VSWaitTime(); wait == 0.0f)
        Countdown();
    else
        CoroutineController::DoAfterGivenTime(wait, WhileAlive(this, [this] { Countdown(); }));
}

void GameStartAnimationBehaviour::Countdown() {
    const GameConfig& config = GameConfig::Instance();
    if (config.MSACountdownEnabled) {
        VersusText->Owner().SetActive(false);
        CountDownText->Owner().SetActive(true);
    }
    // With the countdown switched off the coroutine gets 0 seconds, skips its loop and goes
    // straight to the opening.
    CoroutineController::StartCoroutine(
        CountDownCoroutine(config.MSACountdownEnabled ? config.VersusCountdownTime : 0));
}

Routine GameStartAnimationBehaviour::CountDownCoroutine(int seconds) {
    while (seconds > 0) {
        CountDownText->SetText(std::to_string(seconds));
        // The label shows the seconds left and the event carries one less: from 3, the label reads
        // 3, 2, 1 and the event 2, 1, 0. The 0 therefore comes a second before the cards start to
        // part.
        CountdownIterated.Raise(--seconds);
        co_await Seconds(1);
    }
    OpenAnimation();
}

void GameStartAnimationBehaviour::OpenAnimation() {
    CountDownText->Owner().SetActive(false);
    VersusContainer->SetActive(false);
    Tutorial->ToggleBottomTutorial(false);
    QuestView->SetActive(false);
    // CountdownFinished waits for the end of the slide, not for the last number, so whatever
    // listens to it starts with the cards apart.
    MoveCards(OpenedPositions(), [this] {
        Tutorial->ToggleBottomTutorial(false);
        CountdownFinished.Raise();
        OpenAnimationComplete.Raise();
    });
}

} // namespace Game
