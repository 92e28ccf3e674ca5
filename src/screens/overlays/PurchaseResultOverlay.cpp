#include "screens/overlays/PurchaseResultOverlay.h"

namespace Game {

// The report is made once for each opening, so the end of the shrink does not make it again; an opening during the
// shrink stops it.
void PurchaseResultOverlay::Close() {
    if (!IsOpen())
        return;
    OverlayView::Close();
    OnClosed();
}

} // namespace Game
