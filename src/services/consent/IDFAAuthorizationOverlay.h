#pragma once

#include "data/config/RemoteVariable.h"
#include "engine/core/Color.h"
#include "engine/tween/Tween.h"
#include "framework/OrvLog.h"
#include "services/ads/AdFormat.h"
#include "services/consent/IDFAAuthorizationOverlayParams.h"
#include "ui/navigation/OverlayView.h"

#include <optional>

namespace Engine {
class Button;
class Image;
class Label;
class Routine;
} // namespace Engine

namespace Orvanta {
enum class IDFAAuthorizationStatus;
}

namespace Game {

/// The game's own word before the platform's tracking prompt: why the player might allow it, with a picture of the
/// prompt's two answers. Allow goes on to the platform's prompt, Later leaves it for another time. The banner stays
/// hidden while it is open.
class IDFAAuthorizationOverlay : public Orvanta::OverlayView {
public:
    Engine::Ref<Engine::Label> HeaderText;
    Engine::Ref<Engine::Label> DescriptionText;
    Engine::Ref<Engine::Label> NotTrackText;      ///< The platform prompt's refusal, as the picture shows it.
    Engine::Ref<Engine::Label> AllowTrackingText; ///< The platform prompt's consent, as the picture shows it.
    Engine::Ref<Engine::Label> LaterButtonText;
    Engine::Ref<Engine::Label> AllowButtonText;
    Engine::Ref<Engine::Button> LaterButton;
    Engine::Ref<Engine::Button> AllowButton;
    Engine::Ref<Engine::Image> GlowImage; ///< Pulses behind the picture's consent.

    /// How many times the pre-prompt has been opened on this device.
    static int TotalShowCount();

    void Open(const Orvanta::OverlayParams& parameters) override;
    void Close() override;

    void AllowClicked();
    void LaterClicked();

    /// Tells the social and the attribution services what the player chose.
    void ReportDecision(const std::string& decision);
    void ToggleDecisionButtonSet(bool isEnabled);

    /// Keeps the banner hidden while the overlay is open.
    Engine::Routine ToggleBannerVisibilityFalse();

    const Orvanta::OrvLog Log{"IDFAAuthorizationOverlay", Orvanta::DebugLevels::Debug};

protected:
    void OnCreate() override;

private:
    void OnAuthorizationStatusChanged(Orvanta::IDFAAuthorizationStatus status);
    void OnBannerVisibilityStateChanged(const std::string& key, bool isVisible);
    void OnAdRequestResult(Orvanta::AdFormat format, const std::string& key, Orvanta::AdNetworkResult result);
    void StartHidingBanner();
    void CloseSelf();
    void SetTexts();
    void StopGlow();

    Orvanta::RemoteString _headerString{
        "idfaAuthorizationHeader",
        "<b><color=#02CE55>Allow now</color></b>, so you will not be distracted by random ads later!"};
    Orvanta::RemoteString _descriptionString{"idfaAuthorizationDesc", "97% of users want to see tailored ads."};
    Orvanta::RemoteBool _localizationEnabled{"idfaAuthorizationLocalizationEnabled", true};
    Orvanta::RemoteInt _percent{"idfaAuthorizationDescPercent", 97};
    std::optional<IDFAAuthorizationOverlayParams> _params; ///< None when opened with other parameters.
    Engine::Tween _glowTween;
    bool _lastBannerVisibility = false;
    Engine::Color _initialGlowColor;
};

} // namespace Game
