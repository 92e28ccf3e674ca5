/*
 * Builds the driver's command table by passing one map, empty at first, through each group in
 * turn.
 */
#include "playtest/Commands.h"

namespace Playtest {

CommandTable AllCommands() {
    CommandTable commands;
    AddDeviceCommands(commands);
    AddInspectionCommands(commands);
    AddUiCommands(commands);
    AddMatchCommands(commands);
    AddOutfitCommands(commands);
    AddScreenshotCommand(commands);
    AddOpenCommand(commands);
    return commands;
}

} // namespace Playtest
