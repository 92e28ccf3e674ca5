#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine {

class Runtime;

/// The game's window on the desktop: it shows the frames, and passes on what the player and the desktop do.
class Window {
public:
    /// Without a size it is 540 by 960; either is shrunk to fit the screen, keeping its shape. Throws when there is no
    /// display to open it on.
    Window(const std::string& title, std::optional<IVec2> size);
    ~Window();

    /// In pixels.
    IVec2 Size() const;

    /// Hands everything that has happened to the runtime, the screen's metrics and the input; false once the window
    /// has been closed.
    bool ProcessEvents(Runtime& runtime);

    /// Draws the scene and the views as they are now, and shows them.
    void Present();

private:
    struct Desktop;

    std::unique_ptr<Desktop> _desktop;
    int _vSyncCount = -1; ///< As the driver was last told.
};

} // namespace Engine
