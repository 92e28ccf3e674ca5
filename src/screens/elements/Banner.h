#pragma once

namespace Game {

/// For the views that keep the banner away while they are open; a scene without ads changes nothing.
void ToggleBanner(bool show);

} // namespace Game
