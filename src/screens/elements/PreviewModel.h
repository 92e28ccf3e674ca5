#pragma once

namespace Game {

/// Puts that hat and uniform on the menu's preview character; ids that are not in the catalogue give the defaults.
/// Nothing undoes it when the view that did it closes.
void DressPreviewModel(int hatId, int uniformId);

} // namespace Game
