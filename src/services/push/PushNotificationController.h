#pragma once

#include "data/config/RemoteVariable.h"
#include "data/player/OrvPlayerData.h"
#include "engine/core/Color.h"
#include "engine/core/TimeSpan.h"
#include "engine/ui/Sprites.h"
#include "framework/OrvLog.h"
#include "framework/Singleton.h"

#include <memory>
#include <string>

namespace Orvanta {

class OrvPushNotification;

/// Decides whether push is on, registers the device (on Apple phones once the player has agreed), publishes its ids
/// for the backend and schedules reminders.
class PushNotificationController : public Singleton<PushNotificationController> {
public:
    /// The push service's id for the player and the push token, once both are stored.
    static inline Engine::StaticEvent<const std::string&, const std::string&> PushAttributesAvailable;

    PushNotificationController();
    ~PushNotificationController() override;

    static bool IsPushAttributesAvailable() {
        return !OrvPlayerData::OneSignalId().empty() && !OrvPlayerData::PushToken().empty();
    }

    /// Sets push up once the handshake has told whether it is on.
    void Initialize();

    /// Whether push is on for this run.
    bool IsInitialized() const { return _push != nullptr; }

    /// Puts the question to the player, unless it has been answered.
    void AskForPermission();

    /// Schedules the push of the configuration's template `templateKey` to arrive after `delay`.
    void SendNotification(const std::string& templateKey, Engine::TimeSpan delay,
                          const Engine::Json& extraParams = Engine::Json::Object());

    /// The play counts at which the question comes: every `interval`th, every one for -1, only the first for 0.
    static bool IsAskingPlayCount(int totalPlayCount, int interval);

    const OrvLog Log{"PushNotificationController", DebugLevels::Debug};

private:
    void OnPanelOpened(const std::string& contentType);
    void OnPushAskedChanged();
    void OnPushAttributesAvailable(const std::string& id, const std::string& token);
    void ListenForTheQuestion(bool listen);

    std::unique_ptr<OrvPushNotification> _push;
    Engine::SpritePtr _notificationIcon;
    Engine::Color _acceptColor;
    Engine::Color _laterColor;
    RemoteBool _pushEnabled{"pushEnabled", true};
    RemoteInt _permissionInterval{"permissionInterval", 5};
    bool _listening = false;
};

} // namespace Orvanta
