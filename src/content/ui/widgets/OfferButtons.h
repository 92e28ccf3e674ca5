#pragma once

#include "content/ui/theme/Node.h"

namespace Game {

/// The menu's buttons for the starter, Christmas and Halloween offers, side by side in a row; each hides itself while
/// its offer is not for sale.
void AddOfferButtons(Node row);

} // namespace Game
