#pragma once

#include "ui/navigation/DialogView.h"
#include "ui/navigation/OverlayParams.h"

namespace Orvanta {

/// A short notice above everything else.
class OverlayView : public DialogView {
public:
    /// An overlay overrides this to read its record, after calling the base.
    virtual void Open(const OverlayParams& parameters) { ContentBase::Open(parameters); }

    /// Runs the exit and reports the close at its end.
    void Close() override;
    void CloseButtonClicked() override;

    /// For the manager.
    void OpenOverlay(SharedOverlayParams parameters);

    /// Runs `Close`, unless the overlay is closing or closed already.
    void CloseOverlay();

    const SharedOverlayParams& Parameters() const { return _parameters; }

private:
    SharedOverlayParams _parameters;
};

} // namespace Orvanta
