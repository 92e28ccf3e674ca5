/*
 * Declares the function that builds the tracking consent overlay under a root.
 */
#pragma once

#include "content/ui/theme/Node.h"
#include "services/consent/IDFAAuthorizationOverlay.h"

namespace Game {

IDFAAuthorizationOverlay& BuildIDFAAuthorizationOverlay(Node root);

} // namespace Game
