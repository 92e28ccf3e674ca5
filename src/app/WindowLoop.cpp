/*
 * Paces the game in its window. Each step handles events, advances the game by the real time since
 * the last frame began, presents unless paused, then sleeps until a deadline kept from step to
 * step.
 */
#include "app/WindowLoop.h"

#include "app/Process.h"
#include "engine/core/Time.h"

#include <thread>

namespace App {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr int FramesPerSecondWhilePaused = 10;

// The application gets the size the window really has, so the window must be constructed first, as
// the member order ensures.
Options WithSizeOf(Options options, const Engine::Window& window) {
    options.Size = window.Size();
    return options;
}

} // namespace

WindowLoop::WindowLoop(Options options)
    : _window("Velotrix", options.Size), _application(std::make_unique<Application>(WithSizeOf(options, _window))),
      _lastFrame(Clock::now()), _nextFrame(_lastFrame) {}

bool WindowLoop::Step() {
    Engine::Runtime& runtime = _application->Runtime();
    if (!_window.ProcessEvents(runtime) || Process::IsAskedToQuit())
        return false;
    const Clock::time_point now = Clock::now();
    _application->RunFrame(Seconds(now - _lastFrame).count());
    _lastFrame = now;
    if (!runtime.Paused())
        _window.Present();
    _frameMilliseconds = std::chrono::duration<double, std::milli>(Clock::now() - now).count();

    // Counting from the last deadline keeps the pace even; a frame that came late is not made up for.
    const int rate = runtime.Paused() ? FramesPerSecondWhilePaused : Engine::Time::TargetFrameRate();
    const auto interval = std::chrono::duration_cast<Clock::duration>(Seconds(1.0 / std::max(rate, 1)));
    // With a 100 ms interval, a deadline of 500 and the clock at 630, the next deadline is 630,
    // not 600.
    _nextFrame = std::max(_nextFrame + interval, Clock::now());
    std::this_thread::sleep_until(_nextFrame);
    return true;
}

} // namespace App
