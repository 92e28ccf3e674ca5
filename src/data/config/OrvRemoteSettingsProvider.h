#pragma once

#include "engine/core/Event.h"
#include "engine/core/Json.h"

#include <functional>
#include <string>

namespace Orvanta {

/// A source of settings that override the built-in defaults. Both events say whether there are settings, and come a
/// second time when a late handshake replaces the cached ones.
class OrvRemoteSettingsProvider : public Engine::Object {
public:
    Engine::Event<bool> RemoteSettingsReceived; ///< Settings have arrived, or have been given up on.
    Engine::Event<bool> Initialized;            ///< One physics step's length after that.

    bool IsInitialized() const { return _isInitialized; }
    bool IsRemoteSettingsReceived() const { return _isRemoteSettingsReceived; }

    /// Runs the action once initialised, with or without settings: now, if that has happened.
    void DoAfterInitialized(std::function<void()> action);

    /// The default is for an absent key; a value that does not parse reads as 0 or false.
    virtual bool HasKey(const std::string& key) const = 0;
    virtual int GetInt(const std::string& key, int defaultValue) const = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) const = 0;
    virtual bool GetBool(const std::string& key, bool defaultValue) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
    /// The setting as the settings hold it, null for an absent key: a table sent as text is read from it with
    /// `Engine::Json::Carried`, within what the reply that carried the settings may still cost.
    virtual Engine::Json GetJson(const std::string& key) const = 0;

protected:
    void SetRemoteSettingsReceived(bool isSuccess);

private:
    bool _isInitialized = false;
    bool _isRemoteSettingsReceived = false;
};

} // namespace Orvanta
