#pragma once

#include "playtest/Command.h"

namespace Playtest {

/// Every command of the driver. Each group below has a file of its own.
CommandTable AllCommands();

/// Time, the device and the stand-ins.
void AddDeviceCommands(CommandTable& commands);

/// Looks at what has no view of its own: start-up, remote settings, leaderboards.
void AddInspectionCommands(CommandTable& commands);

/// The views and widgets, the finger and the keyboard.
void AddUiCommands(CommandTable& commands);

/// The pitch, and playing on it.
void AddMatchCommands(CommandTable& commands);

/// What the menu's character wears.
void AddOutfitCommands(CommandTable& commands);

void AddScreenshotCommand(CommandTable& commands);

/// Opens the few views that play does not reach.
void AddOpenCommand(CommandTable& commands);

} // namespace Playtest
