#pragma once

#include "content/ui/theme/Node.h"

namespace Game {

/// The settings button in the top left corner, and the drawer that slides out to its right.
void AddSettingsDrawer(Node parent);

} // namespace Game
