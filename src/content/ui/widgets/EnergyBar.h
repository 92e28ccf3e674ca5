#pragma once

#include "content/ui/theme/Node.h"
#include "screens/elements/EnergyBarElementBehaviour.h"

namespace Game {

/// The energy pill of the top bar, filling its parent: a bolt, a bar with the count on it, and a plus named
/// "AddEnergy" that asks for energy.
Built<EnergyBarElementBehaviour> AddEnergyBar(Node parent);

} // namespace Game
