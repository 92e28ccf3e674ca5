/*
 * Puts the game's own tracking question to the player, reports the choice, and goes on to the
 * platform's prompt or the waiting continuation. Open attaches the events, sees to the banner and
 * starts the glow; Close undoes this. After Allow, the status event from ZubGmIDFAController
 * closes the overlay, while Later closes it directly and runs the continuation.
 * _lastBannerVisibility links the two ends: it tells Close whether a banner has to be shown again.
 */
#include "services/consent/IDFAAuthorizationOverlay.h"

#include "backend/OrvGm.h"
#include "data/player/OrvPlayerData.h"
#include "engine/core/Routine.h"
#include "engine/core/Text.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTween.h"
#include "framework/CoroutineController.h"
#include "framework/SingletonBehaviour.h"
#include "services/ads/AdController.h"
#include "services/ads/OrvAd.h"
#include "services/analytics/FacebookController.h"
#include "services/attribution/ZubGMAppsFlyerController.h"
#include "services/consent/ZubGmIDFAController.h"
#include "ui/localisation/LocalizationParamsManager.h"
#include "ui/navigation/Nav.h"

#include <fmt/format.h>

namespace Game {

using namespace Engine;
using Orvanta::IDFAAuthorizationStatus;
using Orvanta::OrvAd;
using Orvanta::ZubGmIDFAController;

namespace {

constexpr const char* TotalShowCountKey = "attOverlayTotalShowCountKey";
constexpr float GlowSeconds = 0.6f;
constexpr float BannerCheckSeconds = 0.1f;

// Without an OrvAd instance the banner counts as hidden, so Open takes the waiting path.
bool BannerVisible() {
    const Ref<OrvAd> ads = OrvAd::TryInstance();
    return ads && ads->IsBannerVisible;
}

void ToggleBanner(bool visible) {
    if (const Ref<Orvanta::AdController> ads = Orvanta::AdController::TryInstance())
        ads->ToggleBannerVisibility(visible);
}

} // namespace

int IDFAAuthorizationOverlay::TotalShowCount() {
    return Preferences::GetInt(TotalShowCountKey).value_or(0);
}

void IDFAAuthorizationOverlay::OnCreate() {
    OverlayView::OnCreate();
    // Taken before any tween has touched the tint, since StopGlow needs the original colour.
    if (GlowImage)
        _initialGlowColor = GlowImage->Tint();
}

void IDFAAuthorizationOverlay::Open(const Orvanta::OverlayParams& parameters) {
    // Parameters of another type leave _params empty, and both request flags then count as false.
    if (const auto* own = parameters.TryAs<IDFAAuthorizationOverlayParams>())
        _params = *own;
    else
        _params.reset();
    // Counted before the player can answer, so ReportDecision includes this opening: the first one
    // is reported as 1.
    Preferences::SetInt(TotalShowCountKey, TotalShowCount() + 1);
    ZubGmIDFAController::AuthorizationStatusChanged.Subscribe(this,
                                                              &IDFAAuthorizationOverlay::OnAuthorizationStatusChanged);

    // Read before the hiding starts; afterwards the state would no longer show that a banner had
    // been up.
    _lastBannerVisibility = BannerVisible();
    Log.Debug(std::string("****** Last Banner Visibility: ") + Text::FromBool(_lastBannerVisibility));
    if (_lastBannerVisibility) {
        StartHidingBanner();
    } else {
        // No banner yet, so the hiding waits for a sign of one: a visibility change or a filled
        // banner request.
        OrvAd::BannerVisibilityStateChanged.Subscribe(this, &IDFAAuthorizationOverlay::OnBannerVisibilityStateChanged);
        OrvAd::AdRequestResult.Subscribe(this, &IDFAAuthorizationOverlay::OnAdRequestResult);
    }

    ToggleDecisionButtonSet(true);
    OverlayView::Open(parameters);
    SetTexts();

    if (GlowImage) {
        _glowTween.Kill();
        // Fades from the current tint to clear in 0.6 seconds and back again, a pulse of 1.2
        // seconds that repeats until the tween is killed.
        _glowTween = UiTween::Tint(*GlowImage, GlowImage->Tint().WithAlpha(0.0f), GlowSeconds)
                         .WithLoops(Tween::Forever, LoopMode::Yoyo);
    }
}

void IDFAAuthorizationOverlay::SetTexts() {
    if (_localizationEnabled.Value()) {
        HeaderText->SetText(Localization::Translate("IDFAAuthorization/Header"));
        // The game controller's parameters, which every view shares.
        if (const Ref<LocalizationParamsManager> parameters = Orvanta::FindSceneInstance<LocalizationParamsManager>())
            parameters->SetParameterValue("percent", std::to_string(_percent.Value()), false);
        else
            Localization::SetParameter("percent", std::to_string(_percent.Value()));
        // Translated after the percent parameter is set, so that a text using it gets the current
        // remote value, 97 by default.
        DescriptionText->SetText(Localization::Translate("IDFAAuthorization/Description"));
        NotTrackText->SetText(Localization::Translate("IDFAAuthorization/NotTrack"));
        AllowTrackingText->SetText(Localization::Translate("IDFAAuthorization/NativeAllow"));
        LaterButtonText->SetText(Localization::Translate("IDFAAuthorization/Later"));
        AllowButtonText->SetText(Localization::Translate("IDFAAuthorization/AllowButton"));
    } else {
        HeaderText->SetText(_headerString.Value());
        DescriptionText->SetText(_descriptionString.Value());
        NotTrackText->SetText("Ask App Not to Track");
        AllowTrackingText->SetText("Allow");
        LaterButtonText->SetText("Later");
        AllowButtonText->SetText("Allow");
    }
}

void IDFAAuthorizationOverlay::AllowClicked() {
    StopGlow();
    // Both buttons are disabled before anything is sent, so a second tap cannot report another
    // decision.
    ToggleDecisionButtonSet(false);
    ReportDecision("Allow");
    const bool atStart = _params && _params->OpenedAtStart;
    const bool isInitial = _params && _params->IsInitial;
    // This can return without a prompt, for instance when the remote switch is off or a request
    // was already made on this device. IsRequestInProgress then stays false.
    ZubGmIDFAController::RequestAuthorization(atStart, isInitial);
    // The platform's answer closes the overlay. Where no prompt was shown there will be none, so go on now.
    if (!ZubGmIDFAController::IsRequestInProgress()) {
        // Close first, then continue. OnPlatformAnswer keeps the same order: it raises the status
        // event before it runs the continuation.
        CloseSelf();
        ZubGmIDFAController::ExecuteCallback();
    }
}

// Nothing marks the authorization as requested here, so TryToInitiateAuthorization can bring the
// question up again when it is next due.
void IDFAAuthorizationOverlay::LaterClicked() {
    ToggleDecisionButtonSet(false);
    ReportDecision("Later");
    CloseSelf();
    ZubGmIDFAController::ExecuteCallback();
}

void IDFAAuthorizationOverlay::ToggleDecisionButtonSet(bool isEnabled) {
    if (LaterButton)
        LaterButton->SetInteractable(isEnabled);
    if (AllowButton)
        AllowButton->SetInteractable(isEnabled);
}

// The flags, the count and the log are copied before the work is deferred. The work holds no
// pointer to the overlay, which may be closed, or opened with other parameters, by the time it
// runs.
void IDFAAuthorizationOverlay::ReportDecision(const std::string& decision) {
    const bool atStart = _params && _params->OpenedAtStart;
    const bool isInitial = _params && _params->IsInitial;
    const int count = TotalShowCount();
    const Orvanta::OrvLog log = Log;
    Orvanta::OrvGm::DoAfterInitialized(std::function<void()>([log, decision, atStart, isInitial, count] {
        const int abTestId = Orvanta::OrvPlayerData::AbTestId();
        const int abTestGroup = Orvanta::OrvPlayerData::AbTestGroup();
        const std::string lines =
            fmt::format("AbTestId: {}\nAbTestGroup: {}\nResult: {}\nAtStart: {}\nIsInitial: {}\nShowCount: {}",
                        abTestId, abTestGroup, decision, Text::FromBool(atStart), Text::FromBool(isInitial), count);
        log.Debug("Facebook - ATTCustomOverlay event Reported!\n" + lines);
        Orvanta::FacebookController::Report("ATTCustomOverlay", std::nullopt,
                                            {{"AbTestId", abTestId},
                                             {"AbTestGroup", abTestGroup},
                                             {"Result", decision},
                                             {"AtStart", Text::FromBool(atStart)},
                                             {"IsInitial", Text::FromBool(isInitial)},
                                             {"Count", count}});
        log.Debug("AppsFlyer - ATTCustomOverlay event Reported!\n" + lines);
        // The attribution service takes texts, so the ids and the count are converted here,
        // whereas Facebook gets them as numbers. Without a controller instance this half is left
        // out.
        if (const Ref<ZubGMAppsFlyerController> attribution = ZubGMAppsFlyerController::TryInstance())
            attribution->Report("ATTCustomOverlay", Json::Object({{"AbTestId", std::to_string(abTestId)},
                                                                  {"AbTestGroup", std::to_string(abTestGroup)},
                                                                  {"Result", decision},
                                                                  {"AtStart", Text::FromBool(atStart)},
                                                                  {"IsInitial", Text::FromBool(isInitial)},
                                                                  {"Count", std::to_string(count)}}));
    }));
}

// Hides the banner about ten times a second, since a single call would not cover a banner that is
// shown again while the overlay is open. The wait comes first, so a banner can stay up for some
// 0.1 seconds after the start. The loop has no end of its own.
Routine IDFAAuthorizationOverlay::ToggleBannerVisibilityFalse() {
    while (true) {
        co_await Seconds(BannerCheckSeconds);
        ToggleBanner(false);
    }
}

void IDFAAuthorizationOverlay::StartHidingBanner() {
    Orvanta::CoroutineController::StartCoroutine(ToggleBannerVisibilityFalse());
}

void IDFAAuthorizationOverlay::OnAdRequestResult(Orvanta::AdFormat format, const std::string& /*key*/,
                                                 Orvanta::AdNetworkResult result) {
    // Other formats and requests without a fill leave the subscription in place for a later
    // result.
    if (format != Orvanta::AdFormat::Banner || result != Orvanta::AdNetworkResult::Fill)
        return;
    OrvAd::AdRequestResult.Unsubscribe(this, &IDFAAuthorizationOverlay::OnAdRequestResult);
    _lastBannerVisibility = BannerVisible();
    Log.Debug(std::string("****** Last Banner Visibility: ") + Text::FromBool(_lastBannerVisibility));
    StartHidingBanner();
}

void IDFAAuthorizationOverlay::OnBannerVisibilityStateChanged(const std::string& /*key*/, bool isVisible) {
    Log.Debug(std::string("****** OnBannerVisibilityStateChanged: ") + Text::FromBool(isVisible));
    if (!isVisible)
        return;
    // Detached at the first banner that comes into view, so that further changes do not start the
    // hiding again from here.
    OrvAd::BannerVisibilityStateChanged.Unsubscribe(this, &IDFAAuthorizationOverlay::OnBannerVisibilityStateChanged);
    _lastBannerVisibility = true;
    StartHidingBanner();
}

void IDFAAuthorizationOverlay::OnAuthorizationStatusChanged(IDFAAuthorizationStatus /*status*/) {
    CloseSelf();
}

// The manager is asked to close only while this overlay is its active one; otherwise the call
// would concern a different overlay, so this one closes itself through CloseOverlay.
void IDFAAuthorizationOverlay::CloseSelf() {
    const Ref<Orvanta::OverlayManager> overlays = Orvanta::Nav::Overlay();
    if (overlays && overlays->ActiveOverlayView().Get() == this)
        overlays->Close();
    else
        CloseOverlay();
}

void IDFAAuthorizationOverlay::Close() {
    ZubGmIDFAController::AuthorizationStatusChanged.Unsubscribe(
        this, &IDFAAuthorizationOverlay::OnAuthorizationStatusChanged);
    // The banner events are dropped before the banner is shown again below. Still attached,
    // OnBannerVisibilityStateChanged would take that for a new banner and start hiding it.
    OrvAd::BannerVisibilityStateChanged.Unsubscribe(this, &IDFAAuthorizationOverlay::OnBannerVisibilityStateChanged);
    OrvAd::AdRequestResult.Unsubscribe(this, &IDFAAuthorizationOverlay::OnAdRequestResult);
    if (Orvanta::CoroutineController::IsCoroutineRunning(ToggleBannerVisibilityFalse()))
        Orvanta::CoroutineController::StopCoroutine(ToggleBannerVisibilityFalse());
    OverlayView::Close();
    StopGlow();
    if (_lastBannerVisibility)
        ToggleBanner(true);
    _lastBannerVisibility = false;
}

// Runs twice when Allow is followed by Close; the second call sets the same tint again. The alpha
// ends at 1, whatever it was when the colour was saved.
void IDFAAuthorizationOverlay::StopGlow() {
    _glowTween.Kill();
    if (GlowImage)
        GlowImage->SetTint(_initialGlowColor.WithAlpha(1.0f));
}

} // namespace Game
