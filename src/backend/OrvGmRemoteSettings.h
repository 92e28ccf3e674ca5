#pragma once

#include "data/config/OrvRemoteSettingsProvider.h"
#include "engine/core/Json.h"

#include <optional>

namespace Orvanta {

struct OrvGmGameSettings;

/// The settings of the backend's handshake, or those that the last one left in the preferences. Reached through
/// `OrvGm::RemoteSettings()`.
class OrvGmRemoteSettings final : public OrvRemoteSettingsProvider {
public:
    /// The handshake's member that carries the settings, and the preference key of their cache.
    static constexpr const char* SettingsKey = "settings";

    /// With a connection it waits for the handshake. Without one it takes the cache, for the whole run.
    OrvGmRemoteSettings();

    /// Takes the cached settings, if there are any.
    void InitializeInOfflineMode();

    bool HasKey(const std::string& key) const override;
    int GetInt(const std::string& key, int defaultValue) const override;
    float GetFloat(const std::string& key, float defaultValue) const override;
    bool GetBool(const std::string& key, bool defaultValue) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    Engine::Json GetJson(const std::string& key) const override;

private:
    void OrvGmOnInitialized(const Engine::Json& parameters, const OrvGmGameSettings& gameSettings);
    void OrvGmOnInitializationFailed();

    /// False, with nothing changed, unless the settings are a JSON object.
    bool TakeSettings(const std::optional<Engine::Json>& settings);

    /// None for an absent or null value.
    std::optional<std::string> ValueText(const std::string& key) const;

    Engine::Json _settings;
};

} // namespace Orvanta
