#pragma once

#include "content/ui/theme/Node.h"

namespace Game {

/// The player's name in a pill, named "PlayerName", which a tap lets them edit.
Node AddNameField(Node parent);

} // namespace Game
