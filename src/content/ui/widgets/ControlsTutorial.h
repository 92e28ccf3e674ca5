#pragma once

#include "content/ui/theme/Node.h"
#include "engine/core/Event.h"
#include "match/presentation/TutorialBehaviour.h"

#include <string_view>

namespace Game {

/// The hints of a match, and the card that shows the controls under the versus screen.
Built<TutorialBehaviour> AddControlsTutorial(Node parent);

/// A little footballer, seen from the side, who kicks on "ShotAnim", slides on "SlideAnim" and stands on anything else.
Node AddTutorialFigure(Node parent, Engine::Event<std::string_view>& clips);

} // namespace Game
