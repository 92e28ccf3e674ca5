/*
 * Declares the builder of the tap timing result panel.
 */
#pragma once

#include "content/ui/theme/Node.h"

namespace Game {

class TapTimingGameOverPanel;

TapTimingGameOverPanel& BuildTapTimingGameOverPanel(Node root);

} // namespace Game
