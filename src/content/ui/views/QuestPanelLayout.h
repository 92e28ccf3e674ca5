/*
 * Declares the function that sets up the quest panel on a node.
 */
#pragma once

#include "content/ui/theme/Node.h"
#include "screens/panels/QuestPanel.h"

namespace Game {

QuestPanel& BuildQuestPanel(Node root);

} // namespace Game
