#pragma once

#include "engine/core/Object.h"

#include <map>
#include <stdexcept>
#include <string>

namespace Orvanta {

/// A setting that starts at its default and follows the remote settings. With an empty key it is a constant.
template <class T>
class RemoteVariable final : public Engine::Object {
public:
    RemoteVariable(std::string remoteKey, T defaultValue);

    const std::string& RemoteKey() const { return _remoteKey; }
    const T& DefaultValue() const { return _defaultValue; }
    const T& Value() const { return _value; }
    operator const T&() const { return _value; }

    std::string ToString() const;

private:
    void TryUpdateValue(bool isSuccess);

    std::string _remoteKey;
    T _defaultValue;
    T _value;
};

using RemoteBool = RemoteVariable<bool>;
using RemoteInt = RemoteVariable<int>;
using RemoteFloat = RemoteVariable<float>;
using RemoteString = RemoteVariable<std::string>;

void ReportMalformed(const RemoteString& setting);

/// Each key that a remote variable of this run has followed, with the kind of its value: "bool", "int", "float" or
/// "text". For tools that try the game against every setting.
const std::map<std::string, std::string>& FollowedRemoteKeys();

/// What `parse` makes of the setting's text. When that is none, it is logged and the built-in text is parsed instead.
template <class Parser>
auto ParseOrDefault(const RemoteString& setting, Parser parse) {
    auto parsed = parse(setting.Value());
    if (!parsed) {
        ReportMalformed(setting);
        parsed = parse(setting.DefaultValue());
        if (!parsed)
            throw std::logic_error("The built-in value of the remote setting " + setting.RemoteKey() + " is malformed");
    }
    return *std::move(parsed);
}

} // namespace Orvanta
