#pragma once

#include "ui/navigation/DialogView.h"
#include "ui/navigation/PopupParams.h"

namespace Orvanta {

/// A dialog over the current panel.
class PopupView : public DialogView {
public:
    /// For the manager: fills the popup in and runs its entrance. False when it will not show.
    virtual bool OpenPopup(SharedPopupParams parameters);

    /// A popup overrides this to read its record, after calling the base.
    virtual void Open(const PopupParams& parameters) { ContentBase::Open(parameters); }

    /// Runs `Close`, unless the popup is closing or closed already.
    virtual void ClosePopup();

    /// Closes without animation, and without running `Close`.
    virtual void ClosePopupNow();

    /// Runs the exit and reports the close at its end.
    void Close() override;
    void CloseButtonClicked() override;

    /// No callback of the record will run at this close.
    void CleanCloseCallback() { CloseCallback = nullptr; }

    const SharedPopupParams& Parameters() const { return _parameters; }

protected:
    PopupView() = default;

    SharedPopupParams _parameters;
};

} // namespace Orvanta
