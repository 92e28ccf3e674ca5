#pragma once

#include "engine/device/PushService.h"
#include "standins/StandIn.h"

#include <vector>

namespace StandIns {

/// A push service that sends nothing. It keeps what was scheduled across runs, and the driver opens a kept reminder as
/// the player would, with data of its choosing.
class PushStandIn final : public Engine::PushService, public StandIn {
public:
    explicit PushStandIn(Environment& environment);

    void Initialize(const std::string& appKey, bool autoPrompt, bool inAppLaunchUrl, OpenedHandler onOpened) override;
    void SetLogLevels(LogLevel log, LogLevel alert) override;
    void Register() override;
    void RequestIds(IdsCallback onIds) override;
    Ids CurrentIds() const override;
    void SetExternalUserId(const std::string& id) override;
    void SetSubscription(bool subscribed) override;
    void Post(const Engine::Json& notification, PostCallback onDone) override;
    void Cancel(const std::string& notificationId, PostCallback onDone) override;

    /// The reminders scheduled and not yet opened, oldest first.
    const std::vector<Engine::Json>& Reminders() const { return _reminders; }

    /// Opens the oldest kept reminder, or a plain notification when none is kept, carrying `data` (an object) if
    /// given. The template id of the reminder that was opened; empty when there was none.
    std::string Open(const std::optional<Engine::Json>& data);

private:
    void Save();

    std::string _userId;
    std::string _pushToken;
    bool _registered = false;
    bool _subscribed = false;
    std::vector<Engine::Json> _reminders;
    std::vector<std::string> _reminderIds; ///< Of each reminder, as `Post` answered it.
    int _posted = 0;                       ///< Over all runs, which numbers the ids.
    OpenedHandler _onOpened;
};

} // namespace StandIns
