#pragma once

#include "app/Application.h"
#include "engine/render/Window.h"

#include <chrono>

namespace App {

/// The game in its window: a frame at the target rate, and sleep in between, so that an idle menu leaves the
/// processor alone even where the driver does not wait for the screen.
class WindowLoop {
public:
    explicit WindowLoop(Options options);

    /// Runs one frame, shows it and sleeps until the next one is due; false once the window has been closed or the
    /// game has been asked to quit, with no frame run.
    bool Step();

    Application& Game() { return *_application; }

    /// What the last step took to run its frame and show it, without the sleep after.
    double FrameMilliseconds() const { return _frameMilliseconds; }

private:
    using Clock = std::chrono::steady_clock;

    Engine::Window _window;
    std::unique_ptr<Application> _application;
    Clock::time_point _lastFrame;
    Clock::time_point _nextFrame;
    double _frameMilliseconds = 0;
};

} // namespace App
