#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class DrawList2D;

/// The interface as a whole.
namespace Ui {

/// Adds everything visible to the list, back to front.
void Draw(DrawList2D& list);

/// Something the player can see: an object that listens to the pointer, or a label outside any such object.
struct Widget {
    std::string Name;
    std::string Text; ///< Its labels' texts, joined by blanks.
    Vec2 Corner;      ///< Window pixels from the top left.
    Vec2 Size;
    std::optional<Vec2> TapPoint; ///< A place where a press reaches it; none when it is disabled or covered.
    bool Clipped = false;         ///< A text of it does not fit.
    bool MissingGlyphs = false;   ///< A text of it has a character that no font can draw.
};

/// Back to front.
std::vector<Widget> Widgets();

/// The topmost visible widget of that name, a tappable one before any other.
std::optional<Widget> FindWidget(std::string_view name);

/// How much work the toolkit has done in this run.
struct Counters {
    int Layouts = 0;
    int TextsShaped = 0;
    int PicturesPainted = 0;
};
Counters& Work();

} // namespace Ui
} // namespace Engine
