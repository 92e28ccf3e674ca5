/*
 * Offers the call that builds the energy popup on `root`.
 */
#pragma once

#include "content/ui/theme/Node.h"
#include "progression/energy/EnergyPopup.h"

namespace Game {

EnergyPopup& BuildEnergyPopup(Node root);

} // namespace Game
