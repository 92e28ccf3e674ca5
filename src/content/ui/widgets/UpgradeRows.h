#pragma once

#include "content/ui/theme/Node.h"
#include "engine/scene/Template.h"

namespace Game {

class RewardedUpgradeElement;
class UpgradeItemElement;

/// A picture for each upgrade, by its id.
void AddUpgradeIcons(UpgradeItemElement& row);

/// A row of the upgrade panel, with its buy button, named "Buy" followed by the upgrade's id.
Engine::Template UpgradeMenuRow();

/// A card of the three-row menu, which is itself the button, named "Upgrade" followed by the row's id.
Engine::Template NewUpgradeCard();

/// The row of the free-upgrade offer.
Built<RewardedUpgradeElement> AddRewardedUpgradeRow(Node parent);

} // namespace Game
