/*
 * Runs an Xvfb server as a child process and controls it over an X connection. The constructor
 * starts the server, learns its number through a pipe, connects and checks for the test extension;
 * FindWindow and Click rely on that connection being open. Stop undoes all this and serves both
 * the destructor and a constructor that fails midway.
 */
#include "window/VirtualDisplay.h"

#include "support/ArgumentPointers.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

/// Only there so that a server that never comes up cannot hang the tests.
constexpr int StartMilliseconds = 30'000;
// The descriptor under which the server finds the pipe's write end; the same number goes into its
// arguments.
constexpr int ServerNumberFd = 3;
constexpr unsigned long ReleaseDelayMilliseconds = 50;

/// Reads the server's number, which it writes once it takes connections.
std::string ReadNumber(int fd) {
    std::string number;
    for (;;) {
        pollfd ready{.fd = fd, .events = POLLIN, .revents = 0};
        // The limit applies to the wait for each byte, not to the whole number.
        if (poll(&ready, 1, StartMilliseconds) <= 0)
            throw std::runtime_error("the virtual display did not start");
        char next = 0;
        // The end of the pipe also ends the loop, so a server that dies early leaves the number
        // empty and is reported below.
        if (read(fd, &next, 1) != 1 || next == '\n')
            break;
        number += next;
    }
    if (number.empty())
        throw std::runtime_error("the virtual display did not say its number");
    return number;
}

} // namespace

VirtualDisplay::VirtualDisplay(int width, int height) {
    std::array<int, 2> ends{};
    // Close-on-exec keeps both ends out of the server; the copy that adddup2 makes does not have
    // the flag and stays open there.
    if (pipe2(ends.data(), O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");
    std::vector<std::string> arguments = {
        "Xvfb",      "-displayfd", std::to_string(ServerNumberFd),
        "-screen",   "0",          std::to_string(width) + "x" + std::to_string(height) + "x24",
        "-nolisten", "tcp"};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], ServerNumberFd);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int error = posix_spawnp(&_server, "Xvfb", &actions, nullptr, ArgumentPointers(arguments).data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this copy open, the pipe would not end when the server exits, and the read would wait
    // out its full time.
    close(ends[1]);
    if (error != 0) {
        close(ends[0]);
        throw std::runtime_error("cannot start Xvfb; it is in the package xvfb");
    }
    try {
        _name = ":" + ReadNumber(ends[0]);
        close(ends[0]);
        _display = XOpenDisplay(_name.c_str());
        if (!_display)
            throw std::runtime_error("cannot open the virtual display " + _name);
        int event = 0, errorBase = 0, major = 0, minor = 0;
        if (!XTestQueryExtension(_display, &event, &errorBase, &major, &minor))
            throw std::runtime_error("the virtual display has no test extension");
    } catch (...) {
        // No destructor runs for an object whose constructor throws, so the server must be ended
        // here.
        Stop();
        throw;
    }
}

VirtualDisplay::~VirtualDisplay() {
    Stop();
}

void VirtualDisplay::Stop() {
    // The connection goes first, since Xlib by default exits the program when it finds its server
    // gone. Clearing both members makes a second call harmless.
    if (_display)
        XCloseDisplay(std::exchange(_display, nullptr));
    if (_server != 0) {
        kill(_server, SIGTERM);
        waitpid(std::exchange(_server, 0), nullptr, 0);
    }
}

std::optional<VirtualDisplay::Point> VirtualDisplay::FindWindow(const std::string& title) const {
    const Window root = DefaultRootWindow(_display);
    Window rootReturn = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(_display, root, &rootReturn, &parent, &children, &count))
        return std::nullopt;
    std::optional<Point> found;
    // Looks only at direct children of the root, where a program's window lies as no window
    // manager is started here.
    for (unsigned int index = 0; index < count && !found; ++index) {
        XWindowAttributes attributes{};
        char* name = nullptr;
        if (!XGetWindowAttributes(_display, children[index], &attributes) || attributes.map_state != IsViewable ||
            !XFetchName(_display, children[index], &name))
            continue;
        Window child = 0;
        Point corner;
        // Translates the window's own origin into root coordinates, the ones Click takes.
        if (name == title && XTranslateCoordinates(_display, children[index], root, 0, 0, &corner.X, &corner.Y, &child))
            found = corner;
        XFree(name);
    }
    if (children)
        XFree(children);
    return found;
}

void VirtualDisplay::Click(Point point) const {
    XTestFakeMotionEvent(_display, -1, point.X, point.Y, CurrentTime);
    XTestFakeButtonEvent(_display, Button1, True, CurrentTime);
    // The delay keeps the release apart from the press.
    XTestFakeButtonEvent(_display, Button1, False, ReleaseDelayMilliseconds);
    // Without this the events could stay in Xlib's buffer.
    XSync(_display, False);
}
