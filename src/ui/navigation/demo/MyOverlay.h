#pragma once

#include "ui/navigation/OverlayView.h"

namespace Orvanta::Demo {

/// The least that an overlay must do.
class MyOverlay : public OverlayView {
public:
    void Open(const OverlayParams& parameters) override {
        OverlayView::Open(parameters);
        IsSuccess = false;
    }
};

} // namespace Orvanta::Demo
