/*
 * Decides when a rewarded-video button can be pressed and reports how its video ended. Blocking
 * reasons are kept in one locker and hiding reasons in another, each under its own string key, so
 * that independent events can add and lift their reason without undoing another's. A change of the
 * first locker reaches the button through InternalEnable, which also pauses the optional
 * countdown. A click locks the button, starts the video and leaves the rest to the ad layer's
 * finish event. OnCreate has to come before HandleEnabled, because it makes the countdown's key
 * and connects the lockers.
 */
#include "services/ads/RewardedVideoButtonBehaviour.h"

#include "backend/OrvGm.h"
#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "data/config/OrvRemoteSettingsProvider.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "framework/CoroutineController.h"
#include "framework/OrvLog.h"
#include "match/GameBaseController.h"
#include "services/InternetConnectionController.h"
#include "services/ads/AdController.h"
#include "services/ads/OrvAd.h"
#include "services/rating/RateUsController.h"
#include "ui/elements/ButtonElement.h"
#include "ui/navigation/Nav.h"

#include <fmt/core.h>

namespace Game {

using namespace Engine;
using namespace Orvanta;

namespace {

const OrvLog Log{"RewardedVideoButtonBehaviour", DebugLevels::Debug};

constexpr const char* PopupKey = "PopupOpen";
constexpr const char* OverlayKey = "OverlayOpen";
constexpr const char* InterstitialKey = "WatchingInterstitial";
constexpr const char* FocusKey = "FocusState";
constexpr const char* PauseKey = "PauseState";
constexpr const char* CountdownKey = "Countdown";

// A video that is still loading counts as watchable too. Without an ad layer the answer is false,
// which locks the button.
bool IsWatchable() {
    const Ref<OrvAd> ads = OrvAd::TryInstance();
    return ads && ads->IsRewardedVideoWatchable(OrvAd::DefaultAdUnitKey);
}

/// The test with which the ad policy puts the rate-us prompt in place of an interstitial: the screen after it should
/// not hurry the player.
bool AfterRateUs() {
    const int rateUsPlayCount = RateUsController::Instance().RateUsTotalPlayCount;
    return !OrvPlayerData::IsVip() && PlayerData::Instance().TotalInterstitialCount() == rateUsPlayCount &&
           !GameConfig::Instance().ShowInMainMenu;
}

} // namespace

RewardedVideoButtonBehaviour::RewardedVideoButtonBehaviour() = default;
RewardedVideoButtonBehaviour::~RewardedVideoButtonBehaviour() = default;

ButtonElement* RewardedVideoButtonBehaviour::Button() {
    // Looked up on first use and again for as long as nothing is found, so the result can be null
    // and callers check it.
    if (!_button)
        _button = Owner().Get<ButtonElement>();
    return _button.Get();
}

bool RewardedVideoButtonBehaviour::IsClickable() const {
    return !_lockerEnable.IsLocked();
}

// A share, not a percentage: 4 s left of 10 s gives 0.4. Errors give -1, and the last countdown
// step can leave a value slightly below 0, so callers that need 0 to 1 must clamp.
float RewardedVideoButtonBehaviour::RemainingPercentage() const {
    if (!CountdownEnabled) {
        Log.Error("RewardedVideoButton type is NOT timer!");
        return -1;
    }
    if (_initialTime <= 0) {
        Log.Error("Initial Time is NOT set properly!");
        return -1;
    }
    return RemainingTime / _initialTime;
}

// Set-up

void RewardedVideoButtonBehaviour::OnCreate() {
    // The instance id keeps the countdowns of several buttons apart, so that disabling one does
    // not stop another's.
    _countDownKey = "rewardedCountdown" + std::to_string(InstanceId());
    if (!OnClickHandler)
        OnClickHandler = [this] { return DefaultClickHandler(); };
    _lockerEnable.LockStatusChanged.Subscribe(this, [this](bool locked) { InternalEnable(!locked); });
    _lockerActive.LockStatusChanged.Subscribe(this, [this](bool locked) { InternalActive(!locked); });
}

void RewardedVideoButtonBehaviour::OnDestroy() {
    // HandleDisabled leaves this subscription alone, so a button disabled during its video still
    // gets the result.
    OrvAd::AdFinished.Unsubscribe(this, &RewardedVideoButtonBehaviour::OnRewardedVideoFinished);
}

void RewardedVideoButtonBehaviour::HandleEnabled() {
    Log.Error(fmt::format("ShouldRateUsBlockCountdown : {}", ShouldRateUsBlockCountdown));
    InRateUsState = ShouldRateUsBlockCountdown && AfterRateUs();
    // Each enabling starts again from the full time; DefaultValue serves when there is no remote
    // key and is also passed as the fallback for the remote lookup.
    _initialTime = RemainingTime =
        RemoteKey.empty() ? DefaultValue : OrvGm::RemoteSettings().GetFloat(RemoteKey, DefaultValue);
    // In the rate-us state no loop starts and the time stays full. The running check prevents a
    // second loop, which would take the frame time off twice.
    if (!InRateUsState && CountdownEnabled && !CoroutineController::IsCoroutineRunning(_countDownKey))
        CoroutineController::StartCoroutine(CountDown(), _countDownKey);
    FollowWatchableState(true);
    if (CountdownEnabled)
        FollowScreen(true);
    // Reasons left from the last time must go first: a popup that closed while the button was
    // disabled, for instance, had no handler here to lift its key. The availability lock is then
    // set anew, since its event reports only later changes.
    _lockerEnable.Clear();
    _lockerActive.Clear();
    ToggleCollectWithAdContainer(IsWatchable(), WatchableKey);
    ToggleCollectWithAdContainer(true, ActiveKey);
}

void RewardedVideoButtonBehaviour::HandleDisabled() {
    if (CountdownEnabled)
        FollowScreen(false);
    FollowWatchableState(false);
    // The loop does not look at whether the button is enabled, so it has to be stopped here.
    if (CoroutineController::IsCoroutineRunning(_countDownKey))
        CoroutineController::StopCoroutine(_countDownKey);
    ToggleCollectWithAdContainer(false, ActiveKey);
}

void RewardedVideoButtonBehaviour::FollowWatchableState(bool follow) {
    // Unsubscribing first leaves one subscription however often this is called with true.
    OrvAd::RewardedVideoWatchableStateChanged.Unsubscribe(this, &RewardedVideoButtonBehaviour::OnWatchableStateChanged);
    if (follow)
        OrvAd::RewardedVideoWatchableStateChanged.Subscribe(this,
                                                            &RewardedVideoButtonBehaviour::OnWatchableStateChanged);
    _followsWatchable = follow;
}

void RewardedVideoButtonBehaviour::FollowScreen(bool follow) {
    using Self = RewardedVideoButtonBehaviour;
    const Ref<PopupManager> popups = Nav::Popup();
    const Ref<OverlayManager> overlays = Nav::Overlay();
    if (popups)
        popups->Opening.Unsubscribe(this, &Self::OnPopupOpening);
    if (overlays)
        overlays->Opening.Unsubscribe(this, &Self::OnOverlayOpening);
    OrvAd::AdStarted.Unsubscribe(this, &Self::OnAdStarted);
    OrvAd::AdFinished.Unsubscribe(this, &Self::OnAdFinished);
    GameBaseController::PauseStateChanged.Unsubscribe(this, &Self::OnPauseStateChanged);
    GameBaseController::FocusStateChanged.Unsubscribe(this, &Self::OnFocusStateChanged);
    // With the waits empty, the next opening after a new start subscribes to the closing event
    // again.
    _popupWait.reset();
    _overlayWait.reset();
    if (!follow)
        return;
    if (popups)
        popups->Opening.Subscribe(this, &Self::OnPopupOpening);
    if (overlays)
        overlays->Opening.Subscribe(this, &Self::OnOverlayOpening);
    OrvAd::AdStarted.Subscribe(this, &Self::OnAdStarted);
    OrvAd::AdFinished.Subscribe(this, &Self::OnAdFinished);
    GameBaseController::PauseStateChanged.Subscribe(this, &Self::OnPauseStateChanged);
    GameBaseController::FocusStateChanged.Subscribe(this, &Self::OnFocusStateChanged);
}

// The locks

void RewardedVideoButtonBehaviour::ToggleCollectWithAdContainer(bool isActive, const std::string& hash) {
    // True lifts the key and false sets it. If a popup opens during a pause, closing the popup
    // lifts only its own key and the pause still locks the button. The icon is refreshed on each
    // call because the connection may have changed while the button stayed locked.
    _lockerEnable.Lock(!isActive, hash);
    ShowNoInternetIcon();
}

void RewardedVideoButtonBehaviour::SetActive(bool isActive, const std::string& hash) {
    // Affects only the container's visibility; neither the click locks nor IsPaused change.
    _lockerActive.Lock(!isActive, hash);
}

void RewardedVideoButtonBehaviour::ShowNoInternetIcon() {
    if (NoInternetIcon)
        NoInternetIcon->SetActive(!IsClickable() && !InternetConnectionController::HasConnection());
}

void RewardedVideoButtonBehaviour::InternalEnable(bool isActive) {
    // Whatever locks the button also holds its countdown: with 4.2 s left when a popup opens, 4.2
    // s are left when the lock is lifted.
    IsPaused = !isActive;
    Log.Debug(fmt::format("Paused: {}", IsPaused));
    if (ButtonElement* button = Button())
        button->SetInteractable(isActive, "RewardedVideo");
    for (const Ref<SceneObject>& image : BlackenImages) {
        if (image)
            image->SetActive(!isActive);
    }
    ShowNoInternetIcon();
    StateChanged.Raise(isActive);
}

void RewardedVideoButtonBehaviour::InternalActive(bool isActive) {
    if (Container)
        Container->SetActive(isActive);
}

void RewardedVideoButtonBehaviour::OnWatchableStateChanged(const std::string& /*key*/, bool watchable) {
    Log.Debug(fmt::format("IsWatchable: {}", watchable));
    ToggleCollectWithAdContainer(watchable, WatchableKey);
}

void RewardedVideoButtonBehaviour::OnPopupOpening(const std::string& /*contentType*/) {
    ToggleCollectWithAdContainer(false, PopupKey);
    // Further popups can open before the first has closed. One wait is enough, as it ends when all
    // of them are closed.
    if (_popupWait)
        return;
    _popupWait = std::make_unique<Object>();
    Nav::Popup()->AllPopupsClosed.SubscribeOnce(_popupWait.get(), [this] {
        ToggleCollectWithAdContainer(true, PopupKey);
        _popupWait.reset();
    });
}

void RewardedVideoButtonBehaviour::OnOverlayOpening(const std::string& /*contentType*/) {
    ToggleCollectWithAdContainer(false, OverlayKey);
    if (_overlayWait)
        return;
    _overlayWait = std::make_unique<Object>();
    // Unlike the popup wait, this ends at the next closing of an overlay, whichever content it
    // had.
    Nav::Overlay()->Closed.SubscribeOnce(_overlayWait.get(), [this](const std::string&) {
        ToggleCollectWithAdContainer(true, OverlayKey);
        _overlayWait.reset();
    });
}

void RewardedVideoButtonBehaviour::OnAdStarted(AdFormat format, const std::string& /*key*/) {
    // Rewarded videos are left out because the click itself locks the button for those, under
    // WatchingKey.
    if (format == AdFormat::Interstitial)
        ToggleCollectWithAdContainer(false, InterstitialKey);
}

void RewardedVideoButtonBehaviour::OnAdFinished(AdFormat format, const std::string& /*key*/, AdUserResult /*result*/) {
    if (format == AdFormat::Interstitial)
        ToggleCollectWithAdContainer(true, InterstitialKey);
}

void RewardedVideoButtonBehaviour::OnPauseStateChanged(bool paused) {
    ToggleCollectWithAdContainer(!paused, PauseKey);
}

void RewardedVideoButtonBehaviour::OnFocusStateChanged(bool focus) {
    // Read for the log only; the focus lock follows the focus alone.
    const bool watchable = IsWatchable();
    Log.Debug(fmt::format("Focus changed. Activate rewardedButton: {} {}", focus, watchable));
    ToggleCollectWithAdContainer(focus, FocusKey);
}

// The countdown

Routine RewardedVideoButtonBehaviour::CountDown() {
    const Ref<RewardedVideoButtonBehaviour> self(this);
    Log.Debug(fmt::format("Countdown started with time: {}", _initialTime));
    // The button may be destroyed while the routine waits for a frame, so the reference is tested
    // before each pass.
    while (self) {
        // The end is noticed one frame after the time runs out: with 0.01 s left and a 0.016 s
        // frame, the step reports -0.006 and the next pass finishes. A start value of 0 or less
        // finishes without a step.
        if (RemainingTime <= 0) {
            Log.Debug("Countdown Finished");
            OnCountDownFinished();
            co_return;
        }
        if (!IsPaused)
            RemainingTime -= Time::DeltaTime();
        OnCountDownStep();
        co_await NextFrame();
    }
}

void RewardedVideoButtonBehaviour::OnCountDownFinished() {
    // This lock stays until HandleEnabled clears the lockers, so lifting other reasons does not
    // revive an expired offer.
    ToggleCollectWithAdContainer(false, CountdownKey);
    FollowWatchableState(false);
}

// The video

void RewardedVideoButtonBehaviour::OnClicked() {
    if (!IsClickable())
        return;
    // Changes in availability during the video are ignored for a reusable button;
    // OnRewardedVideoFinished starts following them again.
    if (IsReusable)
        FollowWatchableState(false);
    OnButtonClick.Raise();
    // Locked before the handler runs, so a second press is refused even while a handler delays the
    // video. It also holds the countdown.
    ToggleCollectWithAdContainer(false, WatchingKey);
    if (OnClickHandler)
        OnClickHandler();
}

bool RewardedVideoButtonBehaviour::DefaultClickHandler() {
    OrvAd::AdFinished.Unsubscribe(this, &RewardedVideoButtonBehaviour::OnRewardedVideoFinished);
    // Subscribed before the ad is started, so that a result raised during StartAd is not missed.
    // Dropping the old subscription first keeps a repeated click from reporting twice.
    OrvAd::AdFinished.Subscribe(this, &RewardedVideoButtonBehaviour::OnRewardedVideoFinished);
    if (const Ref<AdController> ads = AdController::Instance())
        ads->StartAd(AdFormat::RewardedVideo, RewardedVideoSource);
    return false;
}

void RewardedVideoButtonBehaviour::OnRewardedVideoFinished(AdFormat format, const std::string& /*key*/,
                                                           AdUserResult result) {
    // The event also reports interstitials; those leave the subscription in place for the video's
    // own result.
    if (format != AdFormat::RewardedVideo)
        return;
    OrvAd::AdFinished.Unsubscribe(this, &RewardedVideoButtonBehaviour::OnRewardedVideoFinished);
    Log.Debug(fmt::format("Rewarded Video Result: {}", static_cast<int>(result)));
    if (result != AdUserResult::Watched) {
        if (IsReusable)
            FollowWatchableState(true);
        // After a failed or aborted video even a one-time button is unlocked for another try.
        // Availability is read afresh, because changes may have gone unheard meanwhile.
        ToggleCollectWithAdContainer(true, WatchingKey);
        ToggleCollectWithAdContainer(IsWatchable(), WatchableKey);
        FireVideoFinished(result == AdUserResult::Aborted ? RewardedVideoResult::Aborted : RewardedVideoResult::Failed);
        return;
    }
    // A one-time button keeps its WatchingKey lock after a watched video, so the same offer cannot
    // be collected twice until the button is enabled again.
    if (IsReusable) {
        FollowWatchableState(true);
        ToggleCollectWithAdContainer(true, WatchingKey);
    }
    FireVideoFinished(RewardedVideoResult::Watched);
}

void RewardedVideoButtonBehaviour::FireVideoFinished(RewardedVideoResult result) {
    Log.Debug(fmt::format("Video Finished with result: {}", static_cast<int>(result)));
    // Listeners hear the result only after a fixed update, when the locks above have already been
    // changed. The button may be gone by then, hence the guard around the captured pointer.
    CoroutineController::DoAfterFixedUpdate(WhileAlive(this, [this, result] { VideoFinished.Raise(result); }));
}

// The game's buttons

void GameRewardedButtonElement::OnCreate() {
    // The base fills in DefaultClickHandler first; the assignment below replaces it, along with
    // any handler set before creation.
    RewardedVideoButtonBehaviour::OnCreate();
    if (!ButtonElementRef)
        ButtonElementRef = Owner().Get<ButtonElement>();
    // A moment for the press to show before the video covers the screen.
    OnClickHandler = [this] {
        CoroutineController::DoAfterGivenTime(0.3f, WhileAlive(this, [this] { DefaultClickHandler(); }));
        return false;
    };
}

// Called through the locker subscription made in the base OnCreate. ButtonElementRef can be a
// different element from the one the base finds, so both are kept in step.
void GameRewardedButtonElement::InternalEnable(bool isActive) {
    RewardedVideoButtonBehaviour::InternalEnable(isActive);
    if (ButtonElementRef)
        ButtonElementRef->SetEnable(isActive, "RewardedVideo");
}

void NetworkNotifierRewardedVideoButton::HandleEnabled() {
    // The base version is not called, so no countdown or availability watch starts here. The
    // present connection is read at once, since the event tells only of later changes.
    UpdateConnectionStateIcon();
    InternetConnectionController::StatusChanged.Subscribe(this, &NetworkNotifierRewardedVideoButton::OnStatusChanged);
}

void NetworkNotifierRewardedVideoButton::HandleDisabled() {
    InternetConnectionController::StatusChanged.Unsubscribe(this, &NetworkNotifierRewardedVideoButton::OnStatusChanged);
}

void NetworkNotifierRewardedVideoButton::UpdateConnectionStateIcon() {
    const bool clickable = InternetConnectionController::InternetReachability() != NetworkReachability::NotReachable;
    if (NoInternetIcon)
        NoInternetIcon->SetActive(!clickable);
    // This also runs ShowNoInternetIcon, which sets the icon once more from the lock and
    // HasConnection.
    ToggleCollectWithAdContainer(clickable, std::to_string(InstanceId()) + "NetworkNotifier");
}

} // namespace Game
