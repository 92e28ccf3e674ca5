/*
 * Turns a single quality setting into a quality level and a render scale, links the current
 * language to a nationality, and records frame times for developers. A new setting goes through
 * BandOf, which picks the level and its resolution range, and then on to Graphics and Screen.
 * Profiling runs as a routine across frames and writes its file when the time is up.
 */
#include "match/GameController.h"

#include "backend/tuning/OrvGmLiveTune.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/device/AppInfo.h"
#include "engine/render/Graphics.h"
#include "engine/storage/RegularFile.h"
#include "engine/text/Culture.h"
#include "engine/text/Localization.h"
#include "ui/localisation/LanguageController.h"

#include <fmt/core.h>

namespace Game {

using namespace Engine;

namespace {

/// A run of quality settings, over which the resolution climbs through its range.
struct QualityBand {
    GameConfig::QualityLevel Level;
    int Lower;
    int Upper;
    // The second number is a length, not an end: {50, 30} covers 50 to 80 percent.
    GameConfig::IntRange ResolutionPercent;
};

// Thresholds are tried from the highest down, and a setting equal to one belongs to the band above
// it. Low is also the answer for a setting under its own lower bound.
QualityBand BandOf(int qualitySetting) {
    const GameConfig& config = GameConfig::Instance();
    const auto [high, medium, low] = config.QualityLevelThresholds;
    if (qualitySetting >= high)
        return {GameConfig::QualityLevel::High, high, Orvanta::OrvGmLiveTune::MaxQuality,
                config.HighQualityResolutionRange};
    if (qualitySetting >= medium)
        return {GameConfig::QualityLevel::Medium, medium, high, config.MediumQualityResolutionRange};
    return {GameConfig::QualityLevel::Low, low, medium, config.LowQualityResolutionRange};
}

// The arguments are taken by value because the routine goes on over many frames after
// RecordProfiling has returned. A duration of 0 or less records no frame and leaves a file with
// only the header row.
Routine Profile(std::filesystem::path path, float duration, Orvanta::OrvLog log) {
    log.Info("Profiling started, Path: " + path.string());
    std::string lines = "frame,milliseconds\n";
    for (const double end = Time::RealTime() + duration; Time::RealTime() < end;) {
        co_await NextFrame();
        lines += fmt::format("{},{:.3f}\n", Time::Frame(), Time::UnscaledDeltaTime() * 1000.0f);
    }
    try {
        RegularFile::Replace(path, lines);
        log.Info("Profiling results copied to \"" + path.string() + "\".");
    } catch (const RegularFile::Error& error) {
        log.Error("Profiling results could not be written to \"" + path.string() + "\": " + error.what());
    }
}

} // namespace

void GameController::OnQualitySettingsApplied(int qualitySetting) {
    GameBaseController::OnQualitySettingsApplied(qualitySetting);
    const QualityBand band = BandOf(qualitySetting);
    SetQualityLevel(band.Level);

    const float t = Math::InverseLerp(static_cast<float>(band.Lower), static_cast<float>(band.Upper),
                                      static_cast<float>(qualitySetting));
    const auto [start, length] = band.ResolutionPercent;
    // With a range of {50, 30} and a setting halfway through its band, t is 0.5, the percentage 65
    // and the scale 0.65.
    SetResolutionByPercentage(Math::Lerp(static_cast<float>(start), static_cast<float>(start + length), t) / 100.0f);
}

void GameController::SetQualityLevel(GameConfig::QualityLevel level) {
    constexpr const char* names[] = {"Low", "Medium", "High"};
    const int number = static_cast<int>(level);
    // The level's number indexes the names and is also cast to Graphics::Quality, so a new level
    // must fit both.
    _log.Info(fmt::format("Quality level set to: {} ({})", names[number], number));
    _currentQualityLevel = level;
    Graphics::SetQualityLevel(static_cast<Graphics::Quality>(number));
}

void GameController::SetResolutionByPercentage(float percentage) {
    Screen::SetRenderScale(percentage);
}

Nationality GameController::CurrentLocalization() {
    return LanguageController::Instance()->GetNationalityByCode(Localization::LanguageCode());
}

void GameController::SetCurrentLocalization(Nationality nationality) {
    Localization::SetLanguageCode(LanguageController::Instance()->CountryCodes.At(nationality));
}

void GameController::OnLocalizeEvent() {
    LocalizationChanged.Raise();
    Culture::SetCurrent(Culture(Localization::LanguageCode()));
}

void GameController::RecordProfiling(float duration) {
    // The number keeps recordings by one controller apart: profile_0, then profile_1. It starts at
    // 0 again with a new controller.
    StartRoutine(Profile(AppInfo::Current().CacheFolder / fmt::format("profile_{}", _profilerId++), duration, _log));
}

} // namespace Game
