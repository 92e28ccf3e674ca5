#pragma once

#include "engine/core/DateTime.h"
#include "ui/navigation/AsyncPopupParams.h"
#include "ui/navigation/PopupView.h"

namespace Orvanta {

/// A popup that prepares its content behind a loading overlay, and shows only when that is ready.
class AsyncPopupView : public PopupView {
public:
    bool OpenPopup(SharedPopupParams parameters) override;
    void ClosePopup() override;
    void ClosePopupNow() override;
    void CloseButtonClicked() override;
    void OnOpened() override;

protected:
    AsyncPopupView() = default;

    /// Whether the popup may open at all. `parameters` is null when it was asked for with a plain record.
    virtual bool CheckRequiredConditions(const AsyncPopupParams* /*parameters*/) { return true; }

    /// Loads the content, while the popup's object is still inactive.
    virtual Engine::Routine InitializeContent();

    const AsyncPopupParams& AsyncParameters() const { return _parameters->As<AsyncPopupParams>(); }

private:
    Engine::Routine WaitTimer(Engine::DateTime closeAt);
    std::string RoutineKey(const char* name) const;
    void StopRoutineNamed(const char* name);
    bool OwnsActiveOverlay() const;
    void OnContentInitialized(bool stopped);
    void OnLoadingPopupClosed(const std::string& contentType);
    void AbandonPreparation();

    std::shared_ptr<ContentParams> _loadingOverlay; ///< The record that this popup opened its overlay with.
    bool _contentInitialized = false;
    bool _opened = false;
};

} // namespace Orvanta
