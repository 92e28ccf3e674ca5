#pragma once

#include "content/ui/theme/Node.h"
#include "ui/elements/PlayButtonElement.h"

namespace Game {

/// The menu's large button, named "Play", with waves spreading from it.
Built<PlayButtonElement> AddPlayButton(Node parent);

} // namespace Game
