/*
 * Declares the builder of the update popup.
 */
#pragma once

#include "content/ui/theme/Node.h"
#include "screens/popups/UpdateRequiredPopup.h"

namespace Game {

UpdateRequiredPopup& BuildUpdateRequiredPopup(Node root);

} // namespace Game
