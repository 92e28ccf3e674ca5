/*
 * Declares the function that builds the general information popup under a root.
 */
#pragma once

#include "content/ui/theme/Node.h"
#include "screens/popups/GeneralInformationPopup.h"

namespace Game {

GeneralInformationPopup& BuildGeneralInformationPopup(Node root);

} // namespace Game
