#pragma once

#include "ui/navigation/OverlayView.h"

namespace Game {

/// Says that an online action found no connection, and goes away by itself once there is one again.
class NoInternetOverlay : public Orvanta::OverlayView {
public:
    void Open(const Orvanta::OverlayParams& parameters) override;
    void Close() override;

    void ControllerOnStatusChanged(bool hasConnection);
};

} // namespace Game
