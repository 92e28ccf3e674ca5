#pragma once

namespace Orvanta {

/// `Default` is the device's standard vibration; the graded ones are in order of strength.
enum class VibrationIntensity { Default, Soft, Normal, Hard, None };

} // namespace Orvanta
