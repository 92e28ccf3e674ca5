#pragma once

#include "engine/core/Json.h"
#include "engine/core/Object.h"

#include <concepts>
#include <map>
#include <optional>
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

    /// The JSON that a text setting holds, such as a table (`Engine::Json::Carried`): the settings that carry it keep
    /// its reading, so it is read once per settings that arrive, within what the reply that carried them may still
    /// cost; the built-in text is read without a cap. None when it holds no JSON.
    std::optional<Engine::Json> Table() const requires std::same_as<T, std::string>;

private:
    void TryUpdateValue(bool isSuccess);

    std::string _remoteKey;
    T _defaultValue;
    T _value;
    Engine::Json _setting; ///< As the settings hold it, once they have given the value.
};

using RemoteBool = RemoteVariable<bool>;
using RemoteInt = RemoteVariable<int>;
using RemoteFloat = RemoteVariable<float>;
using RemoteString = RemoteVariable<std::string>;

void ReportMalformed(const RemoteString& setting);

/// Each key that a remote variable of this run has followed, with the kind of its value: "bool", "int", "float" or
/// "text". For tools that try the game against every setting.
const std::map<std::string, std::string>& FollowedRemoteKeys();

/// What `parse` makes of the setting's text, or of the JSON that it holds (`RemoteString::Table`) for a parser that
/// takes JSON. When that is none, it is logged and the built-in text is parsed instead.
template <class Parser>
auto ParseOrDefault(const RemoteString& setting, Parser parse) {
    constexpr bool takesJson = std::invocable<Parser, const Engine::Json&>;
    auto parsed = [&] {
        if constexpr (takesJson)
            return parse(setting.Table().value_or(Engine::Json()));
        else
            return parse(setting.Value());
    }();
    if (!parsed) {
        ReportMalformed(setting);
        if constexpr (takesJson)
            parsed = parse(Engine::Json::Parse(setting.DefaultValue()).value_or(Engine::Json()));
        else
            parsed = parse(setting.DefaultValue());
        if (!parsed)
            throw std::logic_error("The built-in value of the remote setting " + setting.RemoteKey() + " is malformed");
    }
    return *std::move(parsed);
}

} // namespace Orvanta
