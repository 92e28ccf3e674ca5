#include "app/Application.h"
#include "app/Process.h"
#include "engine/core/Time.h"
#include "engine/render/Window.h"

#include <chrono>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr int FramesPerSecondWhilePaused = 10;

int Play(App::Options options) {
    Engine::Window window("Velotrix", options.Size);
    options.Size = window.Size();
    App::Application application(options);
    Engine::Runtime& runtime = application.Runtime();

    Clock::time_point lastFrame = Clock::now();
    Clock::time_point nextFrame = lastFrame;
    while (window.ProcessEvents(runtime) && !App::Process::IsAskedToQuit()) {
        const Clock::time_point now = Clock::now();
        application.RunFrame(Seconds(now - lastFrame).count());
        lastFrame = now;
        if (!runtime.Paused())
            window.Present();

        // Counting from the last deadline keeps the pace even; a frame that came late is not made up for.
        const int rate = runtime.Paused() ? FramesPerSecondWhilePaused : Engine::Time::TargetFrameRate();
        const auto interval = std::chrono::duration_cast<Clock::duration>(Seconds(1.0 / std::max(rate, 1)));
        nextFrame = std::max(nextFrame + interval, Clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    return App::Process::Main(App::Program::Game, argc, argv, Play);
}
