#pragma once

#include "backend/OrvGm.h"
#include "backend/OrvGmRemoteSettings.h"
#include "engine/storage/Preferences.h"

#include <string>

/// Has the remote variables take the members of that JSON object, as from a cached handshake. Others keep their values.
inline void UseRemoteSettings(const std::string& json) {
    Engine::Preferences::SetString(Orvanta::OrvGmRemoteSettings::SettingsKey, json);
    dynamic_cast<Orvanta::OrvGmRemoteSettings&>(Orvanta::OrvGm::RemoteSettings()).InitializeInOfflineMode();
}
