#pragma once

#include "engine/core/Routine.h"
#include "ui/navigation/AsyncPopupView.h"

namespace Orvanta::Demo {

/// A popup whose content never comes: it ends by its time-out or by a close.
class MyAsyncPopup : public AsyncPopupView {
public:
    void Open(const PopupParams& parameters) override {
        AsyncPopupView::Open(parameters);
        IsSuccess = false;
    }

protected:
    Engine::Routine InitializeContent() override {
        while (!_contentReady)
            co_await Engine::RealSeconds(StepSeconds);
    }

private:
    static constexpr float StepSeconds = 0.1f;

    bool _contentReady = false;
};

} // namespace Orvanta::Demo
