#include "app/Application.h"
#include "app/Process.h"

#include <thread>

int main(int argc, char** argv) {
    return App::Process::Main(App::Program::Game, argc, argv, [](const App::Options& options) {
        App::Application application(options);
        // TODO: the window and its loop.
        while (!App::Process::IsAskedToQuit()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            application.RunFrame(0.02);
        }
        return EXIT_SUCCESS;
    });
}
