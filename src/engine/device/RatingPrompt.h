#pragma once

#include "engine/device/Service.h"

#include <string>

namespace Engine {

/// The store's rating dialogue. Without an installed service it shows nothing.
class RatingPrompt {
public:
    /// When the prompt may be shown. Seconds, and counts; zero means no condition.
    struct Conditions {
        int MinSessionCount = 0;
        int MinCustomEventCount = 0;
        float DelayAfterInstall = 0.0f;
        float DelayAfterLaunch = 0.0f;
        float PostponeCooldown = 0.0f;
        bool RequireInternetConnection = true;
    };

    /// Shown as they stand; an empty button title leaves that button out.
    struct Texts {
        std::string Title;
        std::string Message;
        std::string RateButton;
        std::string PostponeButton;
        std::string RejectButton;
    };

    struct Settings {
        bool UseNativeDialogOnApple = true;
    };

    virtual ~RatingPrompt() = default;

    virtual void SetDebugMode(bool /*on*/) {}

    /// `reviewUrl` is where the rate button sends the player.
    virtual void Init(const std::string& /*reviewUrl*/, const Conditions& /*conditions*/, const Texts& /*texts*/,
                      const Settings& /*settings*/) {}

    virtual void Show() {}
};

} // namespace Engine
