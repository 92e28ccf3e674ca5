/*
 * Keeps ids, flags and reminders in the stored state: the constructor reads it back, and the
 * methods that change it call Save, which writes it whole. Register has to come first, in this run
 * or an earlier one, because until then CurrentIds gives empty ids and Post refuses. Post adds a
 * reminder, and Cancel or Open takes it away. _reminders and _reminderIds change together, so an
 * index means the same reminder in both.
 */
#include "standins/device/PushStandIn.h"

#include "engine/core/Guid.h"

#include <algorithm>

namespace StandIns {

using namespace Engine;

namespace {

constexpr float AnswerSeconds = 0.05f;

/// What the journal shows of a push token: enough to tell two apart, too little to use.
std::string Masked(const std::string& token) {
    // An empty token stays empty, so the journal still shows that the player was not registered.
    return token.empty() ? token : token.substr(0, 4) + "***";
}

} // namespace

PushStandIn::PushStandIn(Environment& environment) : StandIn(environment, "push") {
    const Json stored = LoadState();
    _userId = stored["userId"].AsString().value_or("");
    _pushToken = stored["pushToken"].AsString().value_or("");
    _registered = stored["registered"].AsBool().value_or(false);
    _subscribed = stored["subscribed"].AsBool().value_or(false);
    const std::vector<Json> ids = stored["reminderIds"].Items();
    const std::vector<Json> reminders = stored["reminders"].Items();
    for (std::size_t index = 0; index < reminders.size(); ++index) {
        if (!reminders[index].IsObject())
            continue;
        _reminders.push_back(reminders[index]);
        // A missing id becomes an empty one, to keep both lists the same length: with three
        // reminders and two ids, the third reminder gets an empty id. Entries that are not objects
        // are left out of both lists.
        _reminderIds.push_back(index < ids.size() ? ids[index].AsString().value_or("") : "");
    }
    _posted = std::max(0, stored["posted"].AsInt().value_or(0));
    // Both are renewed if either is missing. They are drawn from the seed, so the next run with
    // the same seed finds the same ones even if nothing was saved in between.
    if (_userId.empty() || _pushToken.empty()) {
        RandomGenerator random(environment.Seed ^ 0x7075736800000000ull);
        _userId = NewGuid(random);
        _pushToken = fmt::format("{:016x}{:016x}", random.Next(), random.Next());
    }
}

void PushStandIn::Initialize(const std::string& appKey, bool autoPrompt, bool inAppLaunchUrl, OpenedHandler onOpened) {
    _onOpened = std::move(onOpened);
    Record("init", appKey, Json::Object({{"autoPrompt", autoPrompt}, {"inAppLaunchUrl", inAppLaunchUrl}}));
}

void PushStandIn::SetLogLevels(LogLevel log, LogLevel alert) {
    // Indexed by the value of the enum, so the names must stand in the order of LogLevel.
    static constexpr const char* Names[] = {"none", "fatal", "error", "warn", "info", "debug", "verbose"};
    Record("logLevels", Names[static_cast<int>(log)], Json::Object({{"alert", Names[static_cast<int>(alert)]}}));
}

void PushStandIn::Register() {
    Record("register", "");
    _registered = true;
    Save();
}

void PushStandIn::RequestIds(IdsCallback onIds) {
    Record("ids", "");
    AnswerLater(AnswerSeconds, [this, onIds = std::move(onIds)] {
        // Read when the answer is due, so a Register during the wait still counts.
        const Ids ids = CurrentIds();
        Record("idsAvailable", ids.UserId, Json::Object({{"pushToken", Masked(ids.PushToken)}}));
        onIds(ids.UserId, ids.PushToken);
    });
}

PushService::Ids PushStandIn::CurrentIds() const {
    return _registered ? Ids{_userId, _pushToken} : Ids{};
}

void PushStandIn::SetExternalUserId(const std::string& id) {
    Record("externalUserId", id);
}

void PushStandIn::SetSubscription(bool subscribed) {
    Record("subscription", subscribed ? "on" : "off");
    _subscribed = subscribed;
    Save();
}

void PushStandIn::Post(const Json& notification, PostCallback onDone) {
    const std::string templateId = notification["template_id"].AsString().value_or("");
    Record("post", templateId, notification);
    const bool accepted = _registered && !templateId.empty();
    // The count goes up only for an accepted post: one accepted, one refused and one accepted give
    // scheduled-1, no id, and scheduled-2 in a fresh profile.
    const std::string id = accepted ? fmt::format("scheduled-{}", ++_posted) : "";
    if (accepted) {
        _reminders.push_back(notification);
        _reminderIds.push_back(id);
        Save();
    }
    AnswerLater(AnswerSeconds, [accepted, id, onDone = std::move(onDone)] {
        onDone(accepted, accepted ? Json::Object({{"id", id}})
                                  : Json::Object({{"errors", Json::Array({"Not registered, or no template"})}}));
    });
}

void PushStandIn::Cancel(const std::string& notificationId, PostCallback onDone) {
    Record("cancel", notificationId);
    const auto found = std::ranges::find(_reminderIds, notificationId);
    // An empty id is refused even if the list holds one, since reminders restored without an id
    // are all stored that way.
    const bool withdrawn = !notificationId.empty() && found != _reminderIds.end();
    if (withdrawn) {
        // The reminder goes first, because erasing from _reminderIds makes found invalid.
        _reminders.erase(_reminders.begin() + (found - _reminderIds.begin()));
        _reminderIds.erase(found);
        Save();
    }
    AnswerLater(AnswerSeconds, [withdrawn, onDone = std::move(onDone)] {
        onDone(withdrawn, withdrawn ? Json::Object({{"id", "cancelled"}})
                                    : Json::Object({{"errors", Json::Array({"No such notification to cancel"})}}));
    });
}

std::string PushStandIn::Open(const std::optional<Json>& data) {
    std::string templateId;
    if (!_reminders.empty()) {
        templateId = _reminders.front()["template_id"].AsString().value_or("");
        _reminders.erase(_reminders.begin());
        _reminderIds.erase(_reminderIds.begin());
        // Saved before the handler runs, so a handler that posts or cancels works on lists that no
        // longer hold this reminder.
        Save();
    }
    Record("open", templateId, data.value_or(Json()));
    if (_onOpened)
        _onOpened({.Body = "Test notification", .ActionId = "", .AdditionalData = data});
    return templateId;
}

void PushStandIn::Save() {
    std::vector<Json> ids(_reminderIds.begin(), _reminderIds.end());
    SaveState(Json::Object({{"userId", _userId},
                            {"pushToken", _pushToken},
                            {"registered", _registered},
                            {"subscribed", _subscribed},
                            {"reminders", Json::Array(_reminders)},
                            {"reminderIds", Json::Array(ids)},
                            {"posted", _posted}}));
}

} // namespace StandIns
