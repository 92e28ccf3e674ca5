#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

struct _XDisplay; // NOLINT(bugprone-reserved-identifier): the X library's own name for a display

/// An X server of the test's own with no screen behind it, and a mouse on it that is moved and clicked through the
/// server's test extension, so that a program in a window there gets the same events as from a player's hand.
class VirtualDisplay {
public:
    struct Point {
        int X = 0;
        int Y = 0;
    };

    VirtualDisplay(int width, int height);
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

    /// What DISPLAY is set to for a program that is to show itself here, such as ":7".
    const std::string& Name() const { return _name; }

    /// The top left corner of the shown window with that title; none while there is no such window.
    std::optional<Point> FindWindow(const std::string& title) const;

    /// Moves the mouse to that point of the screen, and presses and releases its left button there.
    void Click(Point point) const;

private:
    void Stop();

    pid_t _server = 0;
    std::string _name;
    _XDisplay* _display = nullptr;
};
