#pragma once

#include "content/ui/theme/Node.h"
#include "match/presentation/TutorialBehaviour.h"

namespace Game {

/// The hints of a match, and the card that shows the controls under the versus screen.
Built<TutorialBehaviour> AddControlsTutorial(Node parent);

} // namespace Game
