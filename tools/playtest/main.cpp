/*
 * Runs a scripted game that takes its commands from standard input and writes its answers to
 * standard output.
 */
#include "app/Process.h"
#include "playtest/Driver.h"

#include <iostream>

int main(int argc, char** argv) {
    return App::Process::Main(App::Program::Driver, argc, argv, [](const App::Options& options) {
        Playtest::Driver(options).Serve(std::cin, std::cout);
        return Playtest::Driver::ExitStatus();
    });
}
