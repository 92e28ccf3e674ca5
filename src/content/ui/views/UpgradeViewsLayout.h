/*
 * Declares the builders of the upgrade panel and the rewarded upgrade popup.
 */
#pragma once

#include "content/ui/theme/Node.h"
#include "screens/panels/UpgradePanel.h"
#include "screens/popups/RewardedUpgradePopup.h"

namespace Game {

UpgradePanel& BuildUpgradePanel(Node root);
RewardedUpgradePopup& BuildRewardedUpgradePopup(Node root);

} // namespace Game
