/*
 * Declares the two main menu builders, which return the panel added to `root`.
 */
#pragma once

#include "content/ui/theme/Node.h"
#include "screens/panels/MainMenuPanel.h"

namespace Game {

MainMenuPanel& BuildMainMenuPanel(Node root);
NewUSMainMenuPanel& BuildNewUSMainMenuPanel(Node root);

} // namespace Game
