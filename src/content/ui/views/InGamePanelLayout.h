/*
 * Declares the function that builds the in-match panel under a root.
 */
#pragma once

#include "content/ui/theme/Node.h"
#include "screens/panels/InGamePanel.h"

namespace Game {

InGamePanel& BuildInGamePanel(Node root);

} // namespace Game
