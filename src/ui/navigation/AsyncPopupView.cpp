/*
 * Runs two routines while the popup is still hidden: one prepares the content, the other closes
 * the popup when the time limit passes. If the content is ready first, the timer is stopped and
 * the overlay closed, and the overlay's close event leads to the base class's opening. Without an
 * active overlay of its own, the popup goes on to that opening directly. Closing it earlier stops
 * both routines and closes its overlay.
 */
#include "ui/navigation/AsyncPopupView.h"

#include "framework/CoroutineController.h"
#include "framework/OrvLog.h"
#include "ui/navigation/Nav.h"

namespace Orvanta {
using namespace Engine;

namespace {

const OrvLog Logger{"AsyncPopupView", DebugLevels::Info};

constexpr const char* TimerRoutine = "WaitTimer";
constexpr const char* ContentRoutine = "InitializeContent";
constexpr float TimerStepSeconds = 0.1f;

} // namespace

bool AsyncPopupView::OpenPopup(SharedPopupParams parameters) {
    _contentInitialized = false;
    _opened = false;
    const AsyncPopupParams* given = parameters->TryAs<AsyncPopupParams>();
    // A plain record is wrapped in one without a time limit, so that `AsyncParameters` finds the
    // type it expects.
    _parameters = given ? parameters : AsyncPopupParams(*parameters, AsyncPopupParams::NoTimeOut);
    const AsyncPopupParams& record = AsyncParameters();
    ResetAnimation();
    Initialize(record);
    if (!CheckRequiredConditions(given)) {
        Close();
        return false;
    }

    if (record.ShowLoadingOverlay) {
        const SharedOverlayParams overlay = OverlayParams(record.LoadingOverlayContentType, false, false, false);
        // Kept to recognise this popup's own overlay later by its record, since another popup may
        // use an overlay of the same type.
        _loadingOverlay = overlay.Pointer();
        Nav::Overlay()->Open(overlay);
    }
    // A wait of 5 gives a date 5 seconds from now, in UTC.
    const DateTime closeAt = record.WaitTimeInSeconds == AsyncPopupParams::NoTimeOut
                                 ? DateTime::Max()
                                 : DateTime::UtcNow() + TimeSpan::FromSeconds(record.WaitTimeInSeconds);
    CoroutineController::StartCoroutine(WaitTimer(closeAt), RoutineKey(TimerRoutine));
    CoroutineController::StartCoroutine(InitializeContent(), RoutineKey(ContentRoutine), false,
                                        WhileAlive(this, [this](bool stopped) { OnContentInitialized(stopped); }));
    return true;
}

Routine AsyncPopupView::InitializeContent() {
    co_await NextFrame();
}

Routine AsyncPopupView::WaitTimer(DateTime closeAt) {
    while (closeAt >= DateTime::UtcNow())
        co_await RealSeconds(TimerStepSeconds);
    Logger.Info("Waiting timer has finished. Closing popup!");
    ClosePopup();
}

std::string AsyncPopupView::RoutineKey(const char* name) const {
    return std::to_string(InstanceId()) + name;
}

void AsyncPopupView::StopRoutineNamed(const char* name) {
    if (CoroutineController::IsCoroutineRunning(RoutineKey(name)))
        CoroutineController::StopCoroutine(RoutineKey(name));
}

bool AsyncPopupView::OwnsActiveOverlay() const {
    return _loadingOverlay && Nav::Overlay()->ActiveParams() == _loadingOverlay;
}

void AsyncPopupView::OnContentInitialized(bool stopped) {
    // A popup that was closed while it loaded must not appear when its routine ends.
    if (stopped || !IsOpen())
        return;
    StopRoutineNamed(TimerRoutine);
    _contentInitialized = true;
    // The subscription comes before `Close`, so that the event is not missed if it is raised
    // during that call.
    if (OwnsActiveOverlay()) {
        Nav::Overlay()->Closed.Subscribe(this, &AsyncPopupView::OnLoadingPopupClosed);
        Nav::Overlay()->Close();
    } else {
        OnLoadingPopupClosed(AsyncParameters().LoadingOverlayContentType);
    }
}

void AsyncPopupView::OnLoadingPopupClosed(const std::string& contentType) {
    // When an overlay of another type closes, the subscription stays and the popup goes on
    // waiting.
    if (contentType != AsyncParameters().LoadingOverlayContentType)
        return;
    Nav::Overlay()->Closed.Unsubscribe(this, &AsyncPopupView::OnLoadingPopupClosed);
    if (_contentInitialized)
        PopupView::OpenPopup(_parameters);
}

void AsyncPopupView::OnOpened() {
    PopupView::OnOpened();
    _opened = true;
}

void AsyncPopupView::CloseButtonClicked() {
    // The close button does nothing until the popup has finished opening.
    if (_opened)
        PopupView::CloseButtonClicked();
}

void AsyncPopupView::AbandonPreparation() {
    if (_contentInitialized)
        return;
    StopRoutineNamed(ContentRoutine);
    StopRoutineNamed(TimerRoutine);
    if (OwnsActiveOverlay())
        Nav::Overlay()->Close();
}

void AsyncPopupView::ClosePopup() {
    AbandonPreparation();
    PopupView::ClosePopup();
    _contentInitialized = false;
}

void AsyncPopupView::ClosePopupNow() {
    AbandonPreparation();
    _contentInitialized = false;
    PopupView::ClosePopupNow();
}

} // namespace Orvanta
