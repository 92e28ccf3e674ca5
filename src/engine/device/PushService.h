#pragma once

#include "engine/core/Json.h"
#include "engine/device/Service.h"

#include <functional>
#include <optional>
#include <string>

namespace Engine {

/// The phone's push-notification service. Without an installed service nothing registers, arrives or is sent.
class PushService {
public:
    /// A notification that the player has opened.
    struct Opened {
        std::string Body;
        std::string ActionId;
        std::optional<Json> AdditionalData; ///< An object, when the notification carries data.
    };

    /// The push service's id for this device, and its push token; empty until the device is registered.
    struct Ids {
        std::string UserId;
        std::string PushToken;
    };

    /// How much the service writes to its own log, or shows in alerts on the screen.
    enum class LogLevel { None, Fatal, Error, Warn, Info, Debug, Verbose };

    using OpenedHandler = std::function<void(const Opened& notification)>;
    using IdsCallback = std::function<void(const std::string& userId, const std::string& pushToken)>;
    using PostCallback = std::function<void(bool succeeded, const Json& response)>;

    virtual ~PushService() = default;

    /// `autoPrompt`: the service asks for permission by itself. `inAppLaunchUrl`: a link opens inside the app.
    /// Notifications that arrive while the game is in front are not shown.
    virtual void Initialize(const std::string& /*appKey*/, bool /*autoPrompt*/, bool /*inAppLaunchUrl*/,
                            OpenedHandler /*onOpened*/) {}

    virtual void SetLogLevels(LogLevel /*log*/, LogLevel /*alert*/) {}

    /// Asks the platform for the permission to notify, where it wants one, and registers the device.
    virtual void Register() {}

    /// Answers later, on the main thread.
    virtual void RequestIds(IdsCallback /*onIds*/) {}

    /// What is known now.
    virtual Ids CurrentIds() const { return {}; }

    virtual void SetExternalUserId(const std::string& /*id*/) {}
    virtual void SetSubscription(bool /*subscribed*/) {}

    /// Hands a notification to the service to be sent; answers later, on the main thread. A scheduled notification's
    /// answer names it by its "id".
    virtual void Post(const Json& /*notification*/, PostCallback /*onDone*/) {}

    /// Withdraws a scheduled notification that has not been sent, named by the "id" that `Post` answered; answers
    /// later, on the main thread.
    virtual void Cancel(const std::string& /*notificationId*/, PostCallback /*onDone*/) {}
};

} // namespace Engine
