#pragma once

#include "content/ui/theme/Node.h"
#include "screens/elements/LevelBarElement.h"

namespace Game {

/// The disc behind the next level's number is named "NextLevelDisc".
void LayOutLevelBar(Node root, LevelBarElement& bar);

template <std::derived_from<LevelBarElement> T = LevelBarElement>
Built<T> AddLevelBar(Node parent, std::string name) {
    const Built<T> bar = Node(parent.Object().AddChild(std::move(name))).Add<T>();
    LayOutLevelBar(bar, *bar);
    return bar;
}

} // namespace Game
