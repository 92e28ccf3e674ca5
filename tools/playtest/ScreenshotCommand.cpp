/*
 * Captures the offscreen display and saves it as a PNG under the name given, turning any
 * `std::runtime_error` from the capture or the saving into a `CommandError` that keeps its
 * message.
 */
#include "engine/core/Global.h"
#include "engine/render/OffscreenDisplay.h"
#include "playtest/Commands.h"

namespace Playtest {

using namespace Engine;

namespace {

Json Screenshot(Driver&, const Arguments& arguments) {
    if (arguments.Count() == 0)
        throw CommandError("screenshot needs the name of a file");
    try {
        Global<OffscreenDisplay>().Capture().SavePng(arguments.Whole());
    } catch (const std::runtime_error& error) {
        throw CommandError(error.what());
    }
    return {};
}

} // namespace

void AddScreenshotCommand(CommandTable& commands) {
    commands["screenshot"] = Screenshot;
}

} // namespace Playtest
