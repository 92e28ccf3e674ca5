/*
 * Declares the function that builds the language popup under a root.
 */
#pragma once

#include "content/ui/theme/Node.h"
#include "ui/localisation/LanguagePopup.h"

namespace Game {

LanguagePopup& BuildLanguagePopup(Node root);

} // namespace Game
