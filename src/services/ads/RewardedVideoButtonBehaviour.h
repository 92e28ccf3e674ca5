#pragma once

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "services/ads/AdFormat.h"
#include "ui/elements/Locker.h"

#include <functional>
#include <string>
#include <vector>

namespace Game {

class ButtonElement;

/// The button that pays out for a watched rewarded video. It is clickable while no reason holds a key against it: no
/// video to watch, no connection, a click already under way, and for an offer that runs out also an interstitial, a
/// popup or overlay on top, the game paused or out of focus, or the time having run out.
class RewardedVideoButtonBehaviour : public Engine::Component {
public:
    Engine::Event<> OnButtonClick;
    Engine::Event<Orvanta::RewardedVideoResult> VideoFinished; ///< A physics step after the video's end.
    Engine::Event<bool> StateChanged;                          ///< Whenever it becomes clickable, or stops being so.

    /// What a click does after the button has locked itself; the default starts the video.
    std::function<bool()> OnClickHandler;

    // Set by the layout
    bool CountdownEnabled = false;
    std::string RemoteKey;     ///< Of the countdown's seconds; empty for `DefaultValue`.
    float DefaultValue = 0.0f; ///< The countdown's seconds.
    std::vector<Engine::Ref<Engine::SceneObject>> BlackenImages; ///< Shown while it cannot be clicked.
    bool ShouldRateUsBlockCountdown = false;         ///< No countdown on the screen right after the rate-us prompt.
    std::string RewardedVideoSource;                 ///< The reason that is reported with the video.
    Engine::Ref<Engine::SceneObject> NoInternetIcon; ///< Optional: shown while it is off for want of a connection.
    Engine::Ref<Engine::SceneObject> Container;      ///< Optional.
    bool IsReusable = false;                         ///< Clickable again after a watched video.

    float RemainingTime = 0.0f; ///< Seconds.
    bool IsPaused = false;
    bool InRateUsState = false;

    RewardedVideoButtonBehaviour();
    ~RewardedVideoButtonBehaviour() override;

    bool CountDownEnabled() const { return CountdownEnabled; }
    bool IsClickable() const;
    /// The share of the countdown still to run; -1 for a button without one.
    float RemainingPercentage() const;

    /// Gives the key back, or takes it.
    virtual void ToggleCollectWithAdContainer(bool isActive, const std::string& hash);
    virtual void SetActive(bool isActive, const std::string& hash);
    virtual void SetRewardedReason(const std::string& newReason) { RewardedVideoSource = newReason; }
    /// The click, which the layout binds.
    virtual void OnClicked();

    /// Starts the video through the ad policy.
    bool DefaultClickHandler();

protected:
    static constexpr const char* WatchableKey = "RewardedWatchableState";
    static constexpr const char* ActiveKey = "Active";
    static constexpr const char* WatchingKey = "WatchingRewardedVideo";

    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override { HandleEnabled(); }
    void OnDisable() override { HandleDisabled(); }

    virtual void HandleEnabled();
    virtual void HandleDisabled();
    virtual void InternalActive(bool isActive);
    virtual void InternalEnable(bool isActive);
    virtual void OnCountDownFinished();
    virtual Engine::Routine CountDown();
    /// After each frame of the countdown.
    virtual void OnCountDownStep() {}

    /// The clickable control on the same object.
    ButtonElement* Button();
    void ShowNoInternetIcon();

private:
    void OnRewardedVideoFinished(Orvanta::AdFormat format, const std::string& key, Orvanta::AdUserResult result);
    void FireVideoFinished(Orvanta::RewardedVideoResult result);
    void OnWatchableStateChanged(const std::string& key, bool watchable);
    void FollowWatchableState(bool follow);
    void FollowScreen(bool follow);
    void OnPopupOpening(const std::string& contentType);
    void OnOverlayOpening(const std::string& contentType);
    void OnAdStarted(Orvanta::AdFormat format, const std::string& key);
    void OnAdFinished(Orvanta::AdFormat format, const std::string& key, Orvanta::AdUserResult result);
    void OnPauseStateChanged(bool paused);
    void OnFocusStateChanged(bool focus);

    Locker _lockerEnable;
    Locker _lockerActive;
    float _initialTime = 0.0f;
    std::string _countDownKey;
    bool _followsWatchable = false;
    Engine::Ref<ButtonElement> _button;
    std::unique_ptr<Engine::Object> _popupWait,
        _overlayWait; ///< Own the waits for the popups and the overlay to close.
};

/// The game's rewarded button: it waits a moment after the click, and greys its button out while it is off.
class GameRewardedButtonElement : public RewardedVideoButtonBehaviour {
public:
    Engine::Ref<ButtonElement> ButtonElementRef; ///< Else the one on its own object.

protected:
    void OnCreate() override;
    void InternalEnable(bool isActive) override;
};

/// A rewarded button that follows only whether the device can reach the network.
class NetworkNotifierRewardedVideoButton : public RewardedVideoButtonBehaviour {
protected:
    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    void OnStatusChanged(bool /*connected*/) { UpdateConnectionStateIcon(); }
    void UpdateConnectionStateIcon();
};

} // namespace Game
