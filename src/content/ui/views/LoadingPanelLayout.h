/*
 * Declares the function that builds the loading panel under a root.
 */
#pragma once

#include "content/ui/theme/Node.h"
#include "screens/panels/LoadingPanel.h"

namespace Game {

LoadingPanel& BuildLoadingPanel(Node root);

} // namespace Game
