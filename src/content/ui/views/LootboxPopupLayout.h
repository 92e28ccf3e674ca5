/*
 * Declares the builder for the lootbox popup, whose class is only forward-declared here.
 */
#pragma once

#include "content/ui/theme/Node.h"

namespace Game {

class LootboxPopup;

LootboxPopup& BuildLootboxPopup(Node root);

} // namespace Game
