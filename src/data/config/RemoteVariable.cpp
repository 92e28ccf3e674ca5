/*
 * Holds settings that begin with a built-in value and are overwritten when remote settings arrive.
 * The constructor records the key, tries one read at once and subscribes, so that each later
 * arrival runs the same TryUpdateValue. Readers see the latest value, and text settings also keep
 * the JSON that came with it, which Table prefers over parsing.
 */
#include "data/config/RemoteVariable.h"

#include "backend/OrvGm.h"
#include "data/config/OrvRemoteSettingsProvider.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/text/Culture.h"
#include "framework/OrvLog.h"

namespace Orvanta {
namespace {

const OrvLog Logger{"RemoteVariable", DebugLevels::Info};

// A local static is built on first use, so remote variables that are themselves static can
// register here whatever the order of static initialisation.
std::map<std::string, std::string>& Followed() {
    static std::map<std::string, std::string> keys;
    return keys;
}

template <class T>
constexpr const char* KindOf() {
    if constexpr (std::same_as<T, bool>)
        return "bool";
    else if constexpr (std::same_as<T, int>)
        return "int";
    else if constexpr (std::same_as<T, float>)
        return "float";
    else
        return "text";
}

} // namespace

// The default is copied before the parameter is moved into _value. This relies on _defaultValue
// being declared before _value, since members are initialised in order of declaration.
template <class T>
RemoteVariable<T>::RemoteVariable(std::string remoteKey, T defaultValue)
    : _remoteKey(std::move(remoteKey)), _defaultValue(defaultValue), _value(std::move(defaultValue)) {
    if (_remoteKey.empty())
        return;
    // emplace keeps the first entry, so a second variable with the same key does not change the
    // recorded kind.
    Followed().emplace(_remoteKey, KindOf<T>());
    // Settings that arrived before this variable was made are picked up here, without waiting for
    // the next event.
    TryUpdateValue(true);
    OrvGm::RemoteSettings().RemoteSettingsReceived.Subscribe(this, &RemoteVariable::TryUpdateValue);
}

// The argument is ignored: what counts is whether the provider holds settings. If it does not, or
// lacks the key, the present value stays as it is.
template <class T>
void RemoteVariable<T>::TryUpdateValue(bool /*isSuccess*/) {
    const OrvRemoteSettingsProvider& settings = OrvGm::RemoteSettings();
    if (!settings.IsRemoteSettingsReceived())
        return;
    if (!settings.HasKey(_remoteKey)) {
        Logger.Error("Key: '" + _remoteKey + "' does not exist in OrvRemoteSettings.");
        return;
    }
    if constexpr (std::same_as<T, bool>)
        _value = settings.GetBool(_remoteKey, false);
    else if constexpr (std::same_as<T, int>)
        _value = settings.GetInt(_remoteKey, 0);
    else if constexpr (std::same_as<T, float>)
        _value = settings.GetFloat(_remoteKey, 0.0f);
    else {
        // Text and JSON are taken together, so that Table and Value speak of the same settings.
        _value = settings.GetString(_remoteKey, "");
        _setting = settings.GetJson(_remoteKey);
    }
}

template <class T>
std::string RemoteVariable<T>::ToString() const {
    if constexpr (std::same_as<T, bool>)
        return Engine::Text::FromBool(_value);
    else if constexpr (std::same_as<T, int>)
        return std::to_string(_value);
    else if constexpr (std::same_as<T, float>)
        return Engine::Culture::Current().General(_value);
    else
        return _value;
}

template <class T>
std::optional<Engine::Json> RemoteVariable<T>::Table() const requires std::same_as<T, std::string> {
    return _setting.IsNull() ? Engine::Json::Parse(_value) : _setting.Carried();
}

// The template's bodies are in this source file, so a variable of another type would not link
// without its own line here.
template class RemoteVariable<bool>;
template class RemoteVariable<int>;
template class RemoteVariable<float>;
template class RemoteVariable<std::string>;

const std::map<std::string, std::string>& FollowedRemoteKeys() {
    return Followed();
}

void ReportMalformed(const RemoteString& setting) {
    Engine::Log::Error("The remote setting " + setting.RemoteKey() + " is malformed; its default is used.");
}

} // namespace Orvanta
