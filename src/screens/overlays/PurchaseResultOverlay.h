#pragma once

#include "ui/navigation/OverlayView.h"

namespace Game {

/// Tells how a purchase that the player started went. The manager learns of the close when the shrink begins, so that
/// whatever waits for it goes on at once.
class PurchaseResultOverlay : public Orvanta::OverlayView {
public:
    void Close() override;
};

class PurchaseSuccessOverlay : public PurchaseResultOverlay {};
class PurchaseFailedOverlay : public PurchaseResultOverlay {};

} // namespace Game
