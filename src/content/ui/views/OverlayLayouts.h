/*
 * Declares one builder per overlay. Each adds the overlay's component to `root`, builds the
 * content beneath it and returns a reference to that component, with the labels and buttons it
 * needs already assigned.
 */
#pragma once

#include "content/ui/theme/Node.h"
#include "screens/overlays/AdsNotReadyOverlay.h"
#include "screens/overlays/LoadingOverlay.h"
#include "screens/overlays/NoInternetOverlay.h"
#include "screens/overlays/PlayerInfoOverlay.h"
#include "screens/overlays/PurchaseResultOverlay.h"

namespace Game {

LoadingOverlay& BuildLoadingOverlay(Node root);
NoInternetOverlay& BuildNoInternetOverlay(Node root);
AdsNotReadyOverlay& BuildAdsNotReadyOverlay(Node root);
PurchaseSuccessOverlay& BuildPurchaseSuccessOverlay(Node root);
PurchaseFailedOverlay& BuildPurchaseFailedOverlay(Node root);
PlayerInfoOverlay& BuildPlayerInfoOverlay(Node root);
UpgradesPlayerInfoOverlay& BuildUpgradesPlayerInfoOverlay(Node root);

} // namespace Game
