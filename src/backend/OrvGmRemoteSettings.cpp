/*
 * Holds the remote settings as one JSON object and answers typed lookups in it. The object comes
 * from the handshake, or from the copy in the preferences when there is no connection, the
 * handshake fails or it carries no usable settings. Both ways go through `TakeSettings`, and its
 * success sets the received flag that the lookups check. The typed getters share `ValueText`,
 * which turns a value into text that they then parse.
 */
#include "backend/OrvGmRemoteSettings.h"

#include "backend/OrvGm.h"
#include "backend/OrvGmHelper.h"
#include "engine/core/Text.h"
#include "engine/storage/Preferences.h"
#include "framework/OrvLog.h"
#include "services/InternetConnectionController.h"

#include <fmt/core.h>

namespace Orvanta {

using namespace Engine;

namespace {

const OrvLog Logger{"OrvGmRemoteSettings", DebugLevels::Info};

} // namespace

OrvGmRemoteSettings::OrvGmRemoteSettings() {
    if (InternetConnectionController::HasConnection()) {
        OrvGm::Initialized.Subscribe(this, &OrvGmRemoteSettings::OrvGmOnInitialized);
        OrvGm::InitializationFailed.Subscribe(this, &OrvGmRemoteSettings::OrvGmOnInitializationFailed);
    } else {
        Logger.Warning("No connection. Settings are read from the local store.");
        InitializeInOfflineMode();
    }
}

void OrvGmRemoteSettings::OrvGmOnInitialized(const Json& parameters, const OrvGmGameSettings& /*gameSettings*/) {
    // After a failure only the other handler is unsubscribed, so a handshake that succeeds later
    // still gets here and replaces the cached settings.
    OrvGm::Initialized.Unsubscribe(this, &OrvGmRemoteSettings::OrvGmOnInitialized);
    // Read within what is left of the handshake's budget.
    const Json member = parameters[SettingsKey];
    const std::optional<std::string> text = member.AsString();
    if (!text || !TakeSettings(member.Carried())) {
        Logger.Debug("Server did NOT return any RemoteSettings");
        InitializeInOfflineMode();
        return;
    }
    // The text is cached only once it has been read as an object, so a reply without usable
    // settings leaves the earlier cache in place for the fallback.
    Preferences::SetString(SettingsKey, *text);
    SetRemoteSettingsReceived(true);
}

void OrvGmRemoteSettings::OrvGmOnInitializationFailed() {
    OrvGm::InitializationFailed.Unsubscribe(this, &OrvGmRemoteSettings::OrvGmOnInitializationFailed);
    InitializeInOfflineMode();
}

// An empty cache does not parse, so the settings then count as not received and lookups give their
// defaults.
void OrvGmRemoteSettings::InitializeInOfflineMode() {
    // What a reply once carried costs what it would have cost then.
    SetRemoteSettingsReceived(TakeSettings(OrvGmHelper::ParseReply(Preferences::GetString(SettingsKey).value_or(""))));
}

bool OrvGmRemoteSettings::TakeSettings(const std::optional<Json>& settings) {
    if (!settings || !settings->IsObject())
        return false;
    _settings = *settings;
    return true;
}

// Unlike the typed getters, this logs nothing when the settings have not arrived.
Json OrvGmRemoteSettings::GetJson(const std::string& key) const {
    return IsRemoteSettingsReceived() ? _settings[key] : Json();
}

std::optional<std::string> OrvGmRemoteSettings::ValueText(const std::string& key) const {
    if (!IsRemoteSettingsReceived()) {
        Logger.Error("OrvRemoteSettings did NOT received!");
        return std::nullopt;
    }
    const Json value = _settings[key];
    if (value.IsNull())
        return std::nullopt;
    // A string goes out as it is; through `ToText` it would come back in JSON form.
    if (value.IsString())
        return value.AsString();
    if (const std::optional<bool> flag = value.AsBool())
        return Text::FromBool(*flag);
    // This drops a zero fraction, so that 60.0 also reads as an integer.
    if (value.IsNumber() && !value.IsInteger())
        return fmt::format("{}", value.AsDouble().value_or(0.0));
    return value.ToText();
}

bool OrvGmRemoteSettings::HasKey(const std::string& key) const {
    return ValueText(key).has_value();
}

// The default stands only for a missing or null value, or for settings not received. A value that
// is there but does not parse gives 0: with a default of 5, an absent key gives 5 and "abc" gives
// 0. `GetFloat` and `GetBool` follow the same rule with 0 and false.
int OrvGmRemoteSettings::GetInt(const std::string& key, int defaultValue) const {
    const std::optional<std::string> text = ValueText(key);
    return text ? Text::ParseInt(*text).value_or(0) : defaultValue;
}

float OrvGmRemoteSettings::GetFloat(const std::string& key, float defaultValue) const {
    const std::optional<std::string> text = ValueText(key);
    return text ? Text::ParseFloat(*text).value_or(0.0f) : defaultValue;
}

bool OrvGmRemoteSettings::GetBool(const std::string& key, bool defaultValue) const {
    const std::optional<std::string> text = ValueText(key);
    return text ? Text::ParseBool(*text).value_or(false) : defaultValue;
}

std::string OrvGmRemoteSettings::GetString(const std::string& key, const std::string& defaultValue) const {
    return ValueText(key).value_or(defaultValue);
}

} // namespace Orvanta
