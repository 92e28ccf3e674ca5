#pragma once

#include "content/ui/theme/Widgets.h"
#include "match/presentation/GameStartAnimationBehaviour.h"

namespace Game {

/// One half of a versus screen, which meets the other along a slanted line. The result is its coloured background;
/// the parent of that is the rectangle that slides.
Built<Engine::Image> AddVersusCard(Node parent, std::string name, bool upper);

/// The golden disc on that line, with its label.
Built<Engine::Label> AddVersusDisc(Node parent, std::string name, std::string term = {});

/// The day's quests, a line each, along the bottom of a versus screen.
Node AddQuestLines(Node screen);

/// A match's versus screen with its search for an opponent; hidden at first. Its `Tutorial` is left to be set.
Built<GameStartAnimationBehaviour> AddVersusScreen(Node parent);

} // namespace Game
