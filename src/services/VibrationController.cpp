/*
 * Maps an intensity to a call on the device's vibrator. The player's setting is tested first;
 * `Default` then takes the plain vibration and skips the threshold, while the graded strengths are
 * looked up by their number.
 */
#include "services/VibrationController.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "engine/device/Vibrator.h"
#include "framework/OrvLog.h"

namespace Orvanta::VibrationController {

using namespace Engine;

namespace {

const OrvLog Logger{"VibrationController", DebugLevels::Info};

// By intensity.
constexpr std::array Names = {"Default", "Soft", "Normal", "Hard", "None"};
// Indexed by the enum's number. `None` has no entry and must be turned away before the lookup.
constexpr std::array DurationsInMilliseconds = {0, 50, 125, 250};

constexpr int FirstApiLevelWithAmplitudes = 26;
constexpr float DefaultAmplitude = 127; ///< Of `Normal`.

} // namespace

void Vibrate(VibrationIntensity intensity) {
    if (!Game::PlayerData::Instance().Vibration())
        return;
    const auto number = static_cast<size_t>(intensity);
    Logger.Debug(fmt::format("Vibrated Start. Intensity: {}", Names.at(number)));

    Vibrator& vibrator = Service<Vibrator>();
    if (intensity == VibrationIntensity::Default) {
        Logger.Debug(fmt::format("Vibrated Default. Intensity: {}", Names.at(number)));
        vibrator.Vibrate();
        return;
    }
    // `None` is the highest number, so the threshold alone would let it through.
    if (intensity == VibrationIntensity::None || intensity < Game::GameConfig::Instance().HandHeldVibrationThreshold())
        return;

    const int milliseconds = DurationsInMilliseconds.at(number);
    // Amplitudes round up: `Soft` gives 1 * 0.5 * 127 = 63.5, so 64, `Normal` 127 and `Hard` 191.
    // Below this API level only the duration tells the strengths apart.
    if (vibrator.ApiLevel() >= FirstApiLevelWithAmplitudes)
        vibrator.VibrateOneShot(milliseconds, Math::CeilToInt(static_cast<float>(number) * 0.5f * DefaultAmplitude));
    else
        vibrator.VibrateFor(milliseconds);
}

} // namespace Orvanta::VibrationController
