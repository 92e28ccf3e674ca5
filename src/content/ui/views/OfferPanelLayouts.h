/*
 * Declares the builders of the offer panels; the three after the first share one template.
 */
#pragma once

#include "content/ui/theme/Node.h"
#include "screens/panels/StarterPackPanel.h"

namespace Game {

StarterPackPanel& BuildStarterPackPanel(Node root);
PSStarterPackPanel& BuildPSStarterPackPanel(Node root);
PSSantaPackPanel& BuildPSSantaPackPanel(Node root);
PSHalloweenPackPanel& BuildPSHalloweenPackPanel(Node root);

} // namespace Game
