#pragma once

#include "content/ui/theme/Node.h"

namespace Game {

class UnlockPopup;

UnlockPopup& BuildUnlockPopup(Node root);

} // namespace Game
