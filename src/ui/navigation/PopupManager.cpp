/*
 * Holds popup requests in one wait list and shows them singly over the current panel. Register
 * adds a request and starts a routine, which waits until the gates and the panel's list of allowed
 * types let it through, then takes the front request and opens it. The close of a popup starts
 * that routine again, so the list drains one popup at a time. Open skips the list and replaces an
 * active popup. The background and the touch blocker follow this cycle and go off when nothing can
 * show next.
 */
#include "ui/navigation/PopupManager.h"

#include "engine/core/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/CoroutineController.h"
#include "framework/OrvLog.h"
#include "ui/navigation/IPanelAnimationsHandler.h"
#include "ui/navigation/Nav.h"

namespace Orvanta {
using namespace Engine;

namespace {
const OrvLog Logger{"PopupManager", DebugLevels::Info};
}

void PopupManager::OnCreate() {
    // UpdateBackground may later set the alpha to 0, and needs this tint to restore it.
    _initialBackgroundColor = BackgroundImage->Tint();
}

void PopupManager::OnStart() {
    if (const Canvas* canvas = Owner().GetInParents<Canvas>())
        _parentOrder = canvas->SortingOrder;
}

void PopupManager::Register(const std::string& contentType, NavigationType navigationType,
                            PopupParams::Animation customOpeningAnimation) {
    Register(PopupParams(contentType, navigationType, std::move(customOpeningAnimation)));
}

void PopupManager::Register(SharedPopupParams parameters) {
    const PopupParams& record = *parameters;
    const std::string& contentType = record.ContentType;
    Logger.Debug("REGISTER POPUP: " + Text::TypeName(typeid(record)));
    if (NoDuplicateList.Contains(contentType) &&
        (CompareActiveContentType(contentType) || ExistsInQueue(contentType))) {
        Logger.Error("Same content with type " + contentType + " exists in queue. Discarding...");
        return;
    }
    // Raised before the request joins the list, so a listener that looks there does not find it
    // yet.
    IncomingPopupScreen.Raise();
    // A held-back request goes to the front, whatever it asked for: if A and then B are registered
    // while popups are held back, the list reads B, A. ShouldOpen judges the front request of the
    // moment, hence the separate check of this one.
    if (IsBlacklisted(&record) || !ShouldOpen(false))
        parameters->NavigationType = NavigationType::Stack;
    if (record.NavigationType == NavigationType::Stack)
        _waiting.Push(parameters);
    else
        _waiting.Enqueue(parameters);
    StartOpening(false);
}

// True only if the active panel has an entry that lacks this type. No record, no active panel or
// no entry gives false.
bool PopupManager::IsBlacklisted(const ContentParams* parameters) const {
    const std::shared_ptr<ContentParams>& panel = Nav::Panel()->ActiveParams();
    const ListContainer* allowed =
        parameters && panel ? PanelBlackListDictionary.TryGetValue(panel->ContentType) : nullptr;
    return allowed && !allowed->Contains(parameters->ContentType);
}

// ForceShow gets a front request past the panel's list, but not past the two flags. With `true`, a
// refusal by that list also subscribes to the panel's next opening, which restarts the routine. A
// closed gate alone subscribes to nothing: OpenFromQueue just asks again each frame.
bool PopupManager::ShouldOpen(bool shouldRegisterForPanelOpen) {
    const bool gatesOpen = !BlockedByTutorial && ShouldOpenPopup;
    const SharedPopupParams first = _waiting.PeekStack();
    if (gatesOpen && first && first->ForceShow)
        return true;
    if (!IsBlacklisted(ActiveParams().get()) && !IsBlacklisted(first.Pointer().get()))
        return gatesOpen;

    if (shouldRegisterForPanelOpen) {
        SetRaycastBlockerActive(false);
        if (!ActiveView())
            UpdateBackground(true);
        Nav::Panel()->Opened.Subscribe(this, &PopupManager::PanelOnOpened);
        CoroutineController::StopCoroutine(OpenFromQueue(false));
    }
    return false;
}

void PopupManager::StartOpening(bool skipAnimations) {
    CoroutineController::StartCoroutine(OpenFromQueue(skipAnimations), true);
}

Routine PopupManager::OpenFromQueue(bool skipAnimations) {
    for (bool allowed = false; !allowed;) {
        allowed = ShouldOpen(true);
        co_await EndOfFrame();
    }
    // The loop waits for an end of frame even when allowed at once, so a view may be active by
    // now. Its ContentClosed starts the routine again.
    if (ActiveView())
        co_return;

    auto* animations = dynamic_cast<IPanelAnimationsHandler*>(Nav::Panel()->ActiveView().Get());
    if (!skipAnimations && animations && !animations->IsAnimationsFinished()) {
        // Restarts with `true`, so that the panel's animations are not waited for twice. The
        // request is still in the list, as Pop comes later.
        animations->AllAnimationsFinished.SubscribeOnce(this, [this](bool) { StartOpening(true); });
        co_return;
    }

    const SharedPopupParams next = _waiting.Pop();
    if (!next) {
        UpdateBackground(true);
        AllPopupsClosed.Raise();
    } else if (CheckDefinition(next->ContentType) && (!next->IsStillWanted || next->IsStillWanted())) {
        SetRaycastBlockerActive(true);
        Open(next);
    } else {
        // The dropped request is already off the list, so this goes on to the next one.
        StartOpening(skipAnimations);
    }
}

void PopupManager::PanelOnOpened(const std::string&) {
    Nav::Panel()->Opened.Unsubscribe(this, &PopupManager::PanelOnOpened);
    StartOpening(false);
}

Ref<PopupView> PopupManager::Open(const std::string& contentType, NavigationType navigationType) {
    return Open(PopupParams(contentType, navigationType));
}

Ref<PopupView> PopupManager::Open(SharedPopupParams parameters) {
    if (parameters) {
        // Comes before the loop, so that a type which fails the check leaves the active popup
        // open.
        if (!CheckDefinition(parameters->ContentType))
            return nullptr;
        // Through its own `Close`, where a popup cleans up after itself.
        while (const Ref<PopupView> replaced = ActivePopupView()) {
            Close();
            // Ends at once the exit that Close began.
            replaced->FinishClosing();
        }
    }
    const Ref<PopupView> popup = Initialize(parameters.Pointer()).As<PopupView>();
    if (!popup)
        return nullptr;
    parameters->SortingOrder = CurrentOrder();
    if (!popup->OpenPopup(parameters))
        return nullptr;
    UpdateBackground(parameters->ShowBackgroundImage);
    return popup;
}

void PopupManager::Close() {
    Logger.Debug("Closing...");
    ContentManagerBase::Close();
    if (!HasOpenView())
        return;
    Logger.Warning("Closing active view...", "Close");
    ActivePopupView()->ClosePopup();
}

void PopupManager::CloseNow() {
    Logger.Debug("Closing Now!");
    ContentManagerBase::Close();
    if (!HasOpenView())
        return;
    Logger.Warning("Closing active view Now!", "Close");
    ActivePopupView()->ClosePopupNow();
}

bool PopupManager::IsActiveOrNone(const std::string& contentType) const {
    if (!ActiveView() || CompareActiveContentType(contentType))
        return true;
    Logger.Warning("Popup is NOT active: " + contentType);
    return false;
}

void PopupManager::Close(const std::string& contentType) {
    if (IsActiveOrNone(contentType))
        Close();
}

void PopupManager::CloseNow(const std::string& contentType) {
    if (IsActiveOrNone(contentType))
        CloseNow();
}

void PopupManager::CloseButtonClicked() {
    if (const Ref<PopupView> popup = ActivePopupView())
        popup->CloseButtonClicked();
    else
        Logger.Error("ActivePopupView is NULL!");
}

void PopupManager::ContentClosed(bool isSuccess) {
    ContentManagerBase::ContentClosed(isSuccess);
    CoroutineController::DoAfterFixedUpdate(WhileAlive(this, [this] {
        if (!ActiveView())
            UpdateBackground(true);
        StartOpening(false);
    }));
}

void PopupManager::SetRaycastBlockerActive(bool active) {
    PopupRaycastBlocker->SetActive(active);
}

// The background stays up between two popups, so that it does not flicker.
void PopupManager::UpdateBackground(bool show) {
    SceneObject& background = BackgroundImage->Owner();
    // Hides the background whatever `show` says. One that is already up stays as it is, even for a
    // popup that wants none.
    if (!ActiveView() && (IsQueueStackEmpty() || !ShouldOpen(false))) {
        BackgroundImage->SetTint(_initialBackgroundColor);
        SetRaycastBlockerActive(false);
        background.SetActive(false);
    } else if (!background.ActiveSelf()) {
        BackgroundImage->SetTint(show ? _initialBackgroundColor : _initialBackgroundColor.WithAlpha(0));
        background.SetActive(show);
    }
}

} // namespace Orvanta
