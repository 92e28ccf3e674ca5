/*
 * Runs random teams across the away card before the real opponent lands on it, then joins the base
 * class's countdown. OnCreate fits the steps into the total time, OnEnable draws the teams, and
 * SetTeamInfos puts the first one on the card. RunStep then chains one swap to the next, with the
 * real team as the last. A match without a search goes straight to the countdown.
 */
#include "match/presentation/GameStartOpponentSearchAnimationBehaviour.h"

#include "engine/ui/UiTween.h"
#include "framework/CoroutineController.h"
#include "leagues/LeaderboardController.h"
#include "match/GameController.h"
#include "screens/elements/TeamInfoContainerElement.h"
#include "ui/elements/ElementBehaviour.h"

namespace Game {
using namespace Engine;
using namespace Orvanta;

namespace {

constexpr float FadeSeconds = 1.0f;
constexpr float FirstStepDelay = 0.3f;
constexpr float FoundShowSeconds = 0.8f;

} // namespace

// A step's share of the time, not yet in seconds. With 10 iterations step 3 reads the curve at
// 0.3, and step 9, the last, is also scaled.
float GameStartOpponentSearchAnimationBehaviour::RelativeLength(int step) const {
    const float length = AnimationDurationCurve(static_cast<float>(step) / static_cast<float>(IterationCount));
    return step == IterationCount - 1 ? length * FinalStepDurationScaler : length;
}

void GameStartOpponentSearchAnimationBehaviour::OnCreate() {
    // Keeps the image's initial alpha as the target for later fades, since each search starts by
    // setting it to 0.
    _blackenAlpha = BlackenBgImage->Tint().A;
    float total = 0;
    for (int step = 1; step < IterationCount; ++step)
        total += RelativeLength(step);
    // Makes the steps add up to the total: shares of 1, 1 and 2 with 8 seconds give a factor of 2,
    // so the steps last 2, 2 and 4 seconds.
    _animationDurationCoef = AnimationTotalDuration / total;
}

void GameStartOpponentSearchAnimationBehaviour::OnEnable() {
    // Drawn afresh for each run, one fewer than the iterations. With 10 there are 9 teams: the
    // first starts on the card, steps 1 to 8 show the others, and step 9 shows the real opponent.
    _randomTeamData.clear();
    for (int step = 1; step < IterationCount; ++step)
        _randomTeamData.push_back(GameController::GetRandomTeam());
    GameStartAnimationBehaviour::OnEnable();
}

void GameStartOpponentSearchAnimationBehaviour::OnDisable() {
    GameStartAnimationBehaviour::OnDisable();
    FindingOpponentTextContainer->SetActive(false);
}

void GameStartOpponentSearchAnimationBehaviour::SetTeamInfos(const TeamData& home, const TeamData& away) {
    // An odd number of swaps leaves the other one of each pair in view.
    AwayTeamElement->TeamNameText = AwayNameAnimation->PrimaryElement;
    AwayTeamElement->TeamImage = AwayTeamImageAnimation->PrimaryElement;
    AwayTeamElement->FlagImage = AwayFlagAnimation->PrimaryElement;
    GameStartAnimationBehaviour::SetTeamInfos(home, away);
    // Has to follow the base call, which hands the real away team to the card. It also needs the
    // list from OnEnable, which must hold at least one team, or at(0) throws.
    if (IsOpponentSearched()) {
        AwayTeamElement->TeamNameText->SetText(_randomTeamData.at(0).Name);
        AwayTeamElement->TeamImage->SetPicture(_randomTeamData.at(0).UniformData->Icon);
    }
}

void GameStartOpponentSearchAnimationBehaviour::AnimationAfterClose() {
    if (IsOpponentSearched())
        OppenentSearchAnimation();
    else
        CountdownAnimation();
}

void GameStartOpponentSearchAnimationBehaviour::After(float seconds, std::function<void()> action) {
    CoroutineController::DoAfterGivenTime(seconds, WhileAlive(this, std::move(action)));
}

void GameStartOpponentSearchAnimationBehaviour::OppenentSearchAnimation() {
    ShowBottomView();
    BlackenBgImage->SetAlpha(0);
    BlackenBgImage->SetEnabled(true);
    UiTween::Fade(*BlackenBgImage, _blackenAlpha, FadeSeconds).WithEase(Ease::OutCubic);
    VersusContainer->SetActive(true);
    FindingOpponentObje->SetActive(true, {}, true);
    // Starts at 1 because team 0 is already on the card.
    After(FirstStepDelay, [this] { RunStep(1); });
}

void GameStartOpponentSearchAnimationBehaviour::AnnounceOpponent() {
    // One band gives way to the other as the real opponent lands, so that no other one is ever seen found.
    FindingOpponentObje->SetActive(false, {}, false);
    FoundOpponentObje->SetActive(true, {}, true);
    // Ends a fade-in that may still be running, which would otherwise pull the alpha against the
    // fade-out.
    Tween::KillAll(*BlackenBgImage);
    UiTween::Fade(*BlackenBgImage, 0, FadeSeconds).WithEase(Ease::InCubic).OnComplete([image = BlackenBgImage] {
        image->SetEnabled(false);
    });
}

void GameStartOpponentSearchAnimationBehaviour::RunStep(int step) {
    const float duration = RelativeLength(step) * _animationDurationCoef;
    if (step < IterationCount - 1) {
        RunIteration(
            _randomTeamData.at(step), duration, [this, step] { RunStep(step + 1); }, false);
        return;
    }
    // The container hidden here is shown again by CountdownAnimation, this time without the search
    // bands.
    const auto finish = [this] {
        FoundOpponentObje->SetActive(false, {}, false);
        VersusContainer->SetActive(false);
        CountdownAnimation();
    };
    // Timed separately because the opponent comes into view before the last run ends: if
    // LastRunArrival were 0.5, a run of 2 seconds would announce it after 1.
    After(duration * SwapTextAnimationBehaviour::LastRunArrival, [this] { AnnounceOpponent(); });
    RunIteration(
        _awayTeam, duration, [this, finish] { After(FoundShowSeconds, finish); }, true);
}

// The new team is written to the secondary elements, and the runs then swap them into view.
// Without a leaderboard controller the flag still runs, but its picture is not set.
void GameStartOpponentSearchAnimationBehaviour::RunIteration(const TeamData& team, float duration,
                                                             std::function<void()> onComplete, bool isLast) {
    AwayTeamImageAnimation->SecondaryElement->SetPicture(team.UniformData->Icon);
    AwayNameAnimation->SecondaryElement->SetText(team.Name);
    if (const Ref<LeaderboardController> leagues = LeaderboardController::TryInstance())
        AwayFlagAnimation->SecondaryElement->SetPicture(leagues->CountryFlags.GetFlag(team.Nationality));
    // The name comes last, so that all three have swapped before the next step begins.
    AwayTeamImageAnimation->Run(duration, {}, isLast);
    AwayFlagAnimation->Run(duration, {}, isLast);
    AwayNameAnimation->Run(duration, std::move(onComplete), isLast);
}

} // namespace Game
