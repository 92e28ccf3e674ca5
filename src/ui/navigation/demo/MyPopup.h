#pragma once

#include "ui/navigation/PopupView.h"

namespace Orvanta::Demo {

/// The least that a popup must do.
class MyPopup : public PopupView {
public:
    void Open(const PopupParams& parameters) override {
        PopupView::Open(parameters);
        IsSuccess = false;
    }
};

} // namespace Orvanta::Demo
