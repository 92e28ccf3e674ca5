/*
 * Runs the match overlay through event handlers that live from Open to Close. Open subscribes to
 * the match's start and kick-off; the start adds the handlers for goals, time and the ball's
 * keeper and fetches the camera, and the kick-off fetches the ball. Once camera and ball are both
 * set, OnLateUpdate places the edge mark during play. Close ends the subscriptions together, drops
 * a pending goal banner and clears camera and ball, so the mark rests until the next kick-off.
 */
#include "screens/panels/InGamePanel.h"

#include "services/ads/AdController.h"

#include "characters/CharacterBehaviour.h"
#include "data/GameConfig.h"
#include "data/models/CustomizationItemData.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/CoroutineController.h"
#include "match/BallBehaviour.h"
#include "match/GameFieldBehaviour.h"
#include "match/MatchController.h"
#include "match/SceneController.h"
#include "match/cameras/CameraController.h"
#include "match/presentation/GameStartAnimationBehaviour.h"
#include "match/presentation/GoalAnimBehaviour.h"
#include "screens/elements/SingleScoreContainerBehaviour.h"
#include "screens/params/InGamePanelParams.h"
#include "ui/navigation/Nav.h"

#include <fmt/core.h>

namespace Game {
using namespace Engine;
using namespace Orvanta;

namespace {

constexpr const char* GoalBannerKey = "GoalScoredConfettiRoutine";

Ref<MatchController> CurrentMatch() {
    return SceneController::Instance()->MatchController();
}

void CancelGoalBanner() {
    if (CoroutineController::IsCoroutineRunning(GoalBannerKey))
        CoroutineController::StopCoroutine(GoalBannerKey);
}

void ToggleBanner(bool show) {
    if (const Ref<Orvanta::AdController> ads = Orvanta::AdController::Instance())
        ads->ToggleBannerVisibility(show);
}

} // namespace

void InGamePanel::Open(const PanelParams& parameters) {
    const auto& match = parameters.As<InGamePanelParams>();
    ToggleBanner(false);
    PanelView::Open(parameters);
    // Replacing the owner also ends the subscriptions of an earlier opening, so opening twice does
    // not double the handlers.
    _opening = std::make_unique<Object>();
    MatchController::PresetsInitialized.Subscribe(_opening.get(), [this](int home, int away) {
        MinePresetText->SetText(fmt::format("mine preset: {}", home));
        TheirPresetText->SetText(fmt::format("enemy preset: {}", away));
    });
    _mainRect = &Owner().Parent()->Parent()->Require<AnchoredRect>();

    StartAnimation->Owner().SetActive(true);
    StartAnimation->SetTeamInfos(match.HomeTeamData, match.AwayTeamData);

    BallIndicator->Owner().SetActive(false);
    BallIndicatorBackground->SetTint(BallIndicatorDefaultColor);
    MatchController::MatchStarted.Subscribe(_opening.get(), [this] { OnMatchStarted(); });
    MatchController::KickOffDone.Subscribe(_opening.get(), [this] { OnKickOffDone(); });
    OvertimeCountdown->Owner().SetActive(false);
    IsSuccess = false;
    Nav::Popup()->AllPopupsClosed.Subscribe(_opening.get(), [] { ToggleBanner(true); });
}

void InGamePanel::Close() {
    PanelView::Close();
    _opening.reset();
    // A banner still waiting out its delay would otherwise switch GoalText on again after it is
    // hidden below.
    CancelGoalBanner();
    _gameCam = nullptr;
    _ball = nullptr;
    GoalText->Owner().SetActive(false);
    TimesUpContainer->SetActive(false);
    OnClosed();
}

void InGamePanel::OnStart() {
    if (CursorIndicator)
        CursorIndicator->Owner().Destroy();
}

void InGamePanel::OnMatchStarted() {
    OvertimeCountdown->Owner().SetActive(false);
    MatchController::TimeUp.Subscribe(_opening.get(), [this] { TimesUpContainer->SetActive(true); });
    MatchController::GoalScored.Subscribe(_opening.get(), [this](auto&&...) { OnGoalScored(); });
    MatchController::OverTime.Subscribe(_opening.get(), [this] { OnOverTime(); });
    // This event belongs to the match object, so it can be subscribed to only once a match exists.
    CurrentMatch()->BallKeeperChanged.Subscribe(
        _opening.get(), [this](CharacterBehaviour* keeper, BallBehaviour*) { OnBallKeeperChanged(keeper); });
    _gameCam = &CameraController::Instance()->GameCamera();
}

void InGamePanel::OnKickOffDone() {
    _ball = SceneController::Instance()->CurrentGameField()->Ball();
    GoalText->KickOffReset();
}

void InGamePanel::OnGoalScored() {
    // One key serves every goal, so a new goal restarts the wait: with a delay of 1 s and goals
    // 0.4 s apart, a single banner comes 1.4 s after the first goal.
    CancelGoalBanner();
    const auto showBanner = [this] {
        GoalText->Owner().SetActive(true);
        BallIndicator->Owner().SetActive(false);
    };
    CoroutineController::DoAfterGivenTime(GameConfig::Instance().GoalConfettiDelay, WhileAlive(this, showBanner),
                                          GoalBannerKey);
}

void InGamePanel::OnOverTime() {
    if (CurrentMatch()->MatchType == MatchType::ScoreAndTime)
        OvertimeCountdown->Owner().SetActive(true);
}

void InGamePanel::OnBallKeeperChanged(const CharacterBehaviour* keeper) {
    BallIndicatorBackground->SetTint(keeper ? keeper->Team().UniformData->MainColor : BallIndicatorDefaultColor);
}

void InGamePanel::OnLateUpdate() {
    if (!_ball || !_gameCam || !CurrentMatch() || CurrentMatch()->State != GameState::Playing)
        return;
    const Vec3 onScreen = _gameCam->WorldToScreenPoint(_ball->Owner().Position());
    // Behind the camera the projected x and y are mirrored and would put the mark on the wrong
    // side, so it stays as it was.
    if (onScreen.z <= 0)
        return;

    // Measured in every frame, because the window can be resized.
    const Vec2 size = _mainRect->Size();
    // Pixels become a share of the screen, then an offset from the rect's centre. On a 1000 x 2000
    // screen with a 500 x 1000 rect, a ball at pixel (1100, 1000) gives (0.6 * 500, 0) = (300, 0),
    // beyond the half-width of 250.
    const Vec2 point = (Vec2(onScreen) / Vec2(Screen::Size()) - 0.5f) * size;
    const bool inSight = Rect{-size / 2.0f, size / 2.0f}.Contains(point);
    BallIndicator->Owner().SetActive(!inSight);
    if (!inSight) {
        // Half the mark's size is kept back so that it stays wholly inside: a mark 60 wide in that
        // rect stops at 220, not at 250.
        const Vec2 reach = (size - BallIndicator->Size()) / 2.0f;
        BallIndicator->SetAnchoredPosition(glm::clamp(point, -reach, reach));
    }
}

} // namespace Game
