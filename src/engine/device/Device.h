#pragma once

#include "engine/device/Service.h"

#include <functional>
#include <string>

namespace Engine {

enum class DevicePlatform { Android, Ios, Other };

/// Facts about the phone. Without an installed service it is a plain Android phone in English that never answers.
class Device {
public:
    using AdvertisingIdCallback =
        std::function<void(const std::string& id, bool trackingEnabled, const std::string& error)>;

    /// The advertising id of somebody who has refused tracking.
    static constexpr const char* ZeroAdvertisingId = "00000000-0000-0000-0000-000000000000";

    virtual ~Device() = default;

    virtual DevicePlatform Platform() const { return DevicePlatform::Android; }
    virtual std::string Model() const { return "Unknown"; }
    virtual std::string OperatingSystem() const { return "Unknown"; }

    /// The same at every start on this device.
    virtual std::string UniqueId() const { return "0000000000000000"; }

    /// The system's language and, where it names one, its country: "pt_BR", "en".
    virtual std::string Locale() const { return "en_US"; }

    /// Answers later, on the main thread.
    virtual void RequestAdvertisingId(AdvertisingIdCallback /*onAnswer*/) {}

    /// The language part of the locale: "pt".
    std::string LanguageCode() const;

    /// The language's English name: "Portuguese", "ChineseTraditional", or "Unknown".
    std::string LanguageName() const;
};

} // namespace Engine
