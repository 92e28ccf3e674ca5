#pragma once

#include "services/VibrationIntensity.h"

/// Turns the game's named strengths into vibrations.
namespace Orvanta::VibrationController {

/// Does nothing while the player has vibration off, nor for a graded strength below the configured threshold.
void Vibrate(VibrationIntensity intensity);

} // namespace Orvanta::VibrationController
