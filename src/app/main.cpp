/*
 * Runs the window loop until a step returns false, then ends with a success status.
 */
#include "app/Process.h"
#include "app/WindowLoop.h"

int main(int argc, char** argv) {
    return App::Process::Main(App::Program::Game, argc, argv, [](const App::Options& options) {
        App::WindowLoop loop(options);
        while (loop.Step()) {
        }
        return EXIT_SUCCESS;
    });
}
