/*
 * Offers the call that builds the customization screen on `root`.
 */
#pragma once

#include "content/ui/theme/Node.h"
#include "progression/customization/CustomizationPanel.h"

namespace Game {

CustomizationPanel& BuildCustomizationPanel(Node root);

} // namespace Game
