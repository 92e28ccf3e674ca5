#pragma once

#include "ui/navigation/PanelView.h"

namespace Orvanta::Demo {

/// The least that a panel must do.
class MyPanel : public PanelView {
public:
    void Open(const PanelParams& parameters) override {
        PanelView::Open(parameters);
        IsSuccess = false;
    }

    void Close() override {
        PanelView::Close();
        OnClosed();
    }
};

} // namespace Orvanta::Demo
