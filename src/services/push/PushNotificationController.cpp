/*
 * Turns push on when both the remote switch and the game settings allow it, then registers the
 * device at once or, on iOS, after the player's yes. `Initialize` creates `_push`, and a null
 * `_push` tells the other methods that push is off or not set up yet. On iOS an opened game over
 * panel leads through the play count check to the question popup. The answer is kept in
 * `PushAsked`, whose change ends the listening. The ids come back through the event of `_push` and
 * go out through the static one.
 */
#include "services/push/PushNotificationController.h"

#include "backend/OrvGm.h"
#include "backend/OrvGmGameSettings.h"
#include "data/PlayerData.h"
#include "engine/core/Json.h"
#include "engine/device/Device.h"
#include "services/push/OrvPushNotification.h"
#include "ui/navigation/GeneralInformationPopupParams.h"
#include "ui/navigation/Nav.h"

namespace Orvanta {

using namespace Engine;

namespace {

constexpr const char* QuestionPopup = "GeneralInfoPopup";

void ClosePopup() {
    if (const Ref<PopupManager> popups = Nav::Popup())
        popups->Close(QuestionPopup);
}

} // namespace

PushNotificationController::PushNotificationController() = default;

PushNotificationController::~PushNotificationController() {
    // Takes this object off the stat's and the panel manager's events. It does nothing if the
    // listening has already ended.
    ListenForTheQuestion(false);
}

void PushNotificationController::Initialize() {
    OrvGm::DoAfterInitialized([this](const Json& /*parameters*/, const OrvGmGameSettings& gameSettings) {
        // Both switches must be on. Otherwise `_push` stays null, `IsInitialized` answers false
        // and `SendNotification` only logs an error.
        if (!_pushEnabled.Value() || !gameSettings.PushEnabled)
            return;
        _push = std::make_unique<OrvPushNotification>();
        // Subscribed before any registration below, so ids that arrive during it are not missed.
        _push->PushAttributesAvailable.Subscribe(this, &PushNotificationController::OnPushAttributesAvailable);
        _notificationIcon = Sprites::Svg("icons/bell.svg");
        _acceptColor = Color(0.32f, 0.8f, 0.32f, 1.0f);
        _laterColor = Color(0.99607843f, 0.69803923f, 0.0f, 1.0f);

        // A device that registered but never got its ids asks for them again, or the backend would never hear of it.
        const bool idsMissing = OrvPlayerData::PushRegistered() && !IsPushAttributesAvailable();
        // On iOS the question comes before the first registration. An answer alone registers
        // nothing here: `idsMissing` also needs `PushRegistered`.
        if (Service<Device>().Platform() == DevicePlatform::Ios) {
            if (!OrvPlayerData::PushAsked())
                ListenForTheQuestion(true);
            else if (idsMissing)
                _push->RegisterForPushNotifications();
        } else if (!OrvPlayerData::PushRegistered()) {
            // The subscription is switched on only with the first registration. Later starts at
            // most fetch the ids, so they do not touch the subscription.
            _push->RegisterForPushNotifications();
            _push->SetSubscription(true);
        } else if (idsMissing) {
            _push->RegisterForPushNotifications();
        }
    });
}

void PushNotificationController::ListenForTheQuestion(bool listen) {
    // Repeated calls with the same value end here, which keeps each handler subscribed at most
    // once.
    if (listen == _listening)
        return;
    _listening = listen;
    Event<>& asked = Game::PlayerData::Stats()["PushAsked"].Changed;
    const Ref<PanelManager> panels = Nav::Panel();
    if (listen) {
        asked.Subscribe(this, &PushNotificationController::OnPushAskedChanged);
        if (panels)
            panels->Opened.Subscribe(this, &PushNotificationController::OnPanelOpened);
    } else {
        asked.Unsubscribe(this, &PushNotificationController::OnPushAskedChanged);
        if (panels)
            panels->Opened.Unsubscribe(this, &PushNotificationController::OnPanelOpened);
    }
}

bool PushNotificationController::IsAskingPlayCount(int totalPlayCount, int interval) {
    // The special values have to be sorted out before the remainder below, because a remainder by
    // 0 is undefined.
    if (interval == -1)
        return true;
    if (interval == 0)
        return totalPlayCount == 0;
    // With the default interval of 5 the counts 0, 5 and 10 ask, and 4 or 6 do not.
    return totalPlayCount % interval == 0;
}

void PushNotificationController::OnPanelOpened(const std::string& contentType) {
    if (contentType == "GameOverPanel" &&
        IsAskingPlayCount(Game::PlayerData::Instance().TotalPlayCount(), _permissionInterval.Value()))
        AskForPermission();
}

void PushNotificationController::AskForPermission() {
    if (!_pushEnabled.Value())
        return;
    // With the remote switch on, `_push` is still null before the handshake or when the game
    // settings turn push off. The button for yes needs it, so no popup is shown then.
    if (!_push) {
        Log.Error("PushNotificationController is NOT initialized!");
        return;
    }
    if (OrvPlayerData::PushAsked())
        return;
    const Ref<PopupManager> popups = Nav::Popup();
    if (!popups)
        return;
    // Only yes and no-thanks store an answer. Later just closes the popup, so the question returns
    // at the next play count that fits.
    std::vector<Game::CustomizableButtonParams> buttons = {
        {"PushNotifications/Yes", _acceptColor,
         [this] {
             OrvPlayerData::SetPushAsked(true);
             _push->RegisterForPushNotifications();
             _push->SetSubscription(true);
             ClosePopup();
         }},
        {"PushNotifications/Later", _laterColor, [] { ClosePopup(); }},
        {"PushNotifications/NoThanks", Color(1.0f, 0.0f, 1.0f, 1.0f),
         [] {
             OrvPlayerData::SetPushAsked(true);
             ClosePopup();
         }},
    };
    popups->Register(Game::GeneralInformationPopupParams("PushNotifications/Description", _notificationIcon, false,
                                                         std::move(buttons)));
}

void PushNotificationController::OnPushAskedChanged() {
    // A change that leaves the question unanswered keeps the listening on.
    if (OrvPlayerData::PushAsked())
        ListenForTheQuestion(false);
}

void PushNotificationController::OnPushAttributesAvailable(const std::string& id, const std::string& token) {
    // Passing the ids on through a static event lets others subscribe before `_push` exists.
    PushAttributesAvailable.Raise(id, token);
}

void PushNotificationController::SendNotification(const std::string& templateKey, TimeSpan delay,
                                                  const Json& extraParams) {
    if (!_push) {
        Log.Error("PushNotificationController is NOT initialized!");
        return;
    }
    _push->SchedulePushNotification(templateKey, delay, extraParams);
}

} // namespace Orvanta
