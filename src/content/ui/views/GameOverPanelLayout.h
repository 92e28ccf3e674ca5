#pragma once

#include "content/ui/theme/Node.h"
#include "screens/panels/GameOverPanel.h"

namespace Game {

GameOverPanel& BuildGameOverPanel(Node root);

/// All of that layout, for a panel of a derived class too.
void LayOutResult(Node root, GameOverPanel& panel);

} // namespace Game
