/*
 * Searches for the quality setting at which the device comes close to the target frame rate. After
 * the handshake it applies the setting stored on the device, or else the server's, or else one
 * worked out from a quick sample. From there TakeSnapshot measures the current setting, and
 * ApplyResult compares the last two measurements and moves on or settles. Measured settings are
 * remembered, so that reaching one again ends the search with the best of them.
 */
#include "backend/tuning/OrvGmLiveTune.h"

#include "backend/OrvGm.h"
#include "backend/OrvGmHelper.h"
#include "data/GameConfig.h"
#include "engine/core/Screen.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/net/Http.h"
#include "engine/storage/Preferences.h"
#include "framework/CoroutineController.h"
#include "framework/DeviceUtility.h"
#include "framework/OrvLog.h"
#include "services/InternetConnectionController.h"

namespace Orvanta {

using namespace Engine;

namespace {

const OrvLog Logger{"OrvGmLiveTune", DebugLevels::Debug};

constexpr const char* QualitySettingKey = "qualitySetting";

// At fifteen a second these take two seconds or a little more.
constexpr int QuickTuneSamples = 30;
constexpr int QuickTuneSampleRate = 15;
constexpr int SnapshotSampleRate = 10;

/// A device below this rate, or below twice this at half quality, aims for the lower target.
constexpr float WeakDeviceFps = 20;
constexpr int HalfQuality = 5;
constexpr int WeakDeviceTargetFps = 30;

// Frame rates, and changes of frame rate, as shares of the target.
constexpr float NoQuickTuneRatio = 0.75f;
constexpr float ReachedRatio = 0.9f;
constexpr double AmpleRatio = 0.95;
constexpr double BigGain = 0.3;
constexpr double SmallChange = 0.05;
constexpr double BigLoss = -0.2;

Routine ReportPerformance(int qualitySetting, int initialFps, int finalFps) {
    const int gameId = Game::GameConfig::Instance().GameId();
    Logger.Debug(
        fmt::format("PerformanceReport:\nplayerId:{}\ngameId: {}\nqualitySetting: {}\ninitialFps: {}\nfinalFps: {}",
                    OrvGm::PlayerId(), gameId, qualitySetting, initialFps, finalFps));
    Form form;
    form.Add("playerId", OrvGm::PlayerId())
        .Add("gameId", gameId)
        .Add("deviceModel", DeviceUtility::GetDeviceModel())
        .Add("deviceOs", DeviceUtility::GetDeviceOs())
        .Add("qualitySetting", qualitySetting)
        .Add("initialFps", initialFps)
        .Add("finalFps", finalFps);
    const HttpCall call = Http::Post(OrvGm::OrvGmTrackerUrl() + "/performance", form);
    co_await call.Done();

    const HttpResponse& response = call.Response();
    if (Json reply; OrvGmHelper::IsSuccess(response, reply))
        Logger.Info("Performance report is sent!");
    else if (!response.IsOk())
        OrvGmHelper::LogRejection(Logger, "Performance report REJECTED! ", response);
}

} // namespace

OrvGmLiveTune::OrvGmLiveTune() {
    OrvGm::DoAfterInitialized(OrvGm::HandshakeAction(std::bind_front(&OrvGmLiveTune::Start, this)));
}

bool OrvGmLiveTune::IsLiveTuneEnabled() {
    // The preference is read once and then kept, and a missing one counts as enabled. The flag
    // from the game settings is looked at on each call, and either can switch tuning off.
    if (!_isLiveTuneEnabled)
        _isLiveTuneEnabled = Preferences::GetInt("LiveTuneEnabled").value_or(1) == 1;
    return *_isLiveTuneEnabled && _isLiveTuneEnabledFromGameSettings;
}

void OrvGmLiveTune::Start(const Json& parameters, const OrvGmGameSettings& gameSettings) {
    _isLiveTuneEnabledFromGameSettings = gameSettings.LiveTuneEnabled;
    Logger.Debug("LiveTuneEnabledInSettings: " + Text::FromBool(gameSettings.LiveTuneEnabled), "OrvGmLiveTune");
    if (!IsLiveTuneEnabled())
        return;
    _initialResolution = Screen::Resolution();
    // The action runs after this method has returned, so it holds its own copy of the parameters.
    CoroutineController::DoAfterFixedUpdate([this, parameters] { LoadConfig(parameters); });
}

void OrvGmLiveTune::LoadConfig(const Json& parameters) {
    // The order is the precedence: with a stored setting the server's is not even read.
    _isConfigApplied =
        ApplyLocalConfig() || (InternetConnectionController::HasConnection() && ApplyRemoteConfig(parameters));
    if (!_isConfigApplied)
        QuickTune();
}

bool OrvGmLiveTune::ApplyLocalConfig() {
    const int stored = Preferences::GetInt(QualitySettingKey).value_or(-1);
    if (stored < 0)
        return false;
    // A stored setting was settled before, so this keeps later snapshots and results from tuning
    // again.
    _isTuningCompleted = true;
    Logger.Debug(fmt::format("Local Config will be applied. QualitySetting: {}", stored));
    ApplyConfig(stored);
    return true;
}

bool OrvGmLiveTune::ApplyRemoteConfig(const Json& parameters) {
    if (!parameters.Has("qualitySetting")) {
        Logger.Debug("Server did NOT return any QualitySetting");
        return false;
    }
    const std::optional<int> received = Text::ParseInt(OrvGmHelper::TextOf(parameters["qualitySetting"]));
    if (!received) {
        Logger.Error("Server returned MALFORMED QualitySetting");
        return false;
    }
    // Unlike a stored setting, the server's leaves the tuning open, so snapshots may still move
    // away from it.
    _source = LiveTuneSource::Remote;
    Logger.Debug(fmt::format("Received QualitySetting from Server. QualitySetting: {}", *received));
    ApplyConfig(*received);
    return true;
}

void OrvGmLiveTune::ApplyConfig(int qualitySetting) {
    // Kept so that SetFinalQualitySetting can tell whether the search ended on another setting
    // than the one received.
    _receivedQualitySetting = qualitySetting;
    Logger.Info(fmt::format("Config will be applied. QualitySetting: {}", qualitySetting));
    SetQualitySetting(qualitySetting);
}

// A measurement that still waits for ApplyResult blocks the next one, so that it is judged before
// it is replaced.
bool OrvGmLiveTune::CanBeTuned() {
    if (!IsLiveTuneEnabled())
        Logger.Debug("LiveTune is DISABLED");
    else if (_isTuningCompleted)
        Logger.Debug("Tuning is already completed");
    else if (_waitingForApplyResult)
        Logger.Warning("There is unapplied results. Snapshot will NOT be taken");
    else
        return true;
    return false;
}

void OrvGmLiveTune::QuickTune() {
    if (!CanBeTuned())
        return;
    Logger.Debug("QuickTune is started. Taking sample");
    _fpsSampler.TakeSample(QuickTuneSamples, QuickTuneSampleRate, [this](float fps) { OnQuickTuneSampled(fps); });
}

void OrvGmLiveTune::OnQuickTuneSampled(float averageFps) {
    // Recorded even when no change follows, so a later return to this setting is recognised.
    RecordSample(_currentQualitySetting, averageFps);
    const auto target = static_cast<float>(_targetFps);
    // With a target of 60, an average of 46 is left to the snapshots, while 45 is exactly 0.75 and
    // is tuned at once.
    if (averageFps / target > NoQuickTuneRatio) {
        Logger.Debug("Average FPS: " + Text::FromFloat(averageFps) + ", No need to QuickTune!");
        return;
    }
    _initialFps = Math::TruncateToInt(averageFps);
    const int setting = CalculateQualitySetting(averageFps, target);
    Logger.Debug(fmt::format("QuickTune is finished. Average FPS: {}, QualitySetting: {}", Text::FromFloat(averageFps),
                             setting));
    SetQualitySetting(setting);
}

int OrvGmLiveTune::CalculateQualitySetting(float averageFps, float targetFps) {
    // A straight line: a rate of zero gives MinQuality, half the target lands midway, and the full
    // target gives MaxQuality. The clamp holds faster devices at the top.
    const float setting = averageFps * (MaxQuality - MinQuality) / targetFps + MinQuality;
    return Math::Clamp(Math::RoundToInt(setting), MinQuality, MaxQuality);
}

void OrvGmLiveTune::TakeSnapshot(int duration) {
    if (!CanBeTuned())
        return;
    Logger.Debug("Taking Snapshot");
    // The duration is in seconds: 3 asks for 30 samples at ten a second.
    _fpsSampler.TakeSample(duration * SnapshotSampleRate, SnapshotSampleRate,
                           [this](float fps) { OnSnapshotSampled(fps); });
}

void OrvGmLiveTune::OnSnapshotSampled(float averageFps) {
    Logger.Debug("## Average FPS: " + Text::FromFloat(averageFps));
    RecordSample(_currentQualitySetting, averageFps);
    // Only the first snapshot sets the initial rate, and only when the quick tune has not set it.
    if (_fpsOnLastSnapshot <= 0 && _initialFps < 0) {
        _initialFps = Math::TruncateToInt(averageFps);
        Logger.Debug(fmt::format("Initial FPS: {}", _initialFps));
    }
    // The two latest rates move along together, as Decide works on the difference between them.
    _fpsOnPreviousSnapshot = std::exchange(_fpsOnLastSnapshot, averageFps);
    _waitingForApplyResult = true;
}

void OrvGmLiveTune::RecordSample(int qualitySetting, float averageFps) {
    // The first measurement of a setting stands; later ones do not replace it.
    if (_previousSamples.ContainsKey(qualitySetting))
        Logger.Warning("Sample is ALREADY recorded");
    else
        _previousSamples.Add(qualitySetting, averageFps);
}

void OrvGmLiveTune::ApplyResult() {
    // The second test clears the waiting flag even if the third then declines, so another snapshot
    // can follow. The third holds back after an applied config, because one measurement has
    // nothing to be compared with.
    if (_isTuningCompleted)
        Logger.Debug("Tuning is already completed");
    else if (!std::exchange(_waitingForApplyResult, false))
        Logger.Debug("No Snapshot to Apply");
    else if (_isConfigApplied && _fpsOnPreviousSnapshot < 0)
        Logger.Debug("Config applied but previous snapshot is NOT available. Wait for next capture.");
    else
        Decide();
}

void OrvGmLiveTune::Decide() {
    const float last = _fpsOnLastSnapshot;
    const int current = _currentQualitySetting;
    // At setting 4 a rate of 38 lowers the target to 30; above half quality only a rate of 20 or
    // less does. Nothing here raises it again.
    if (last <= WeakDeviceFps || (current <= HalfQuality && last <= 2 * WeakDeviceFps))
        _targetFps = WeakDeviceTargetFps;

    const auto target = static_cast<float>(_targetFps);
    const float ratio = last / target;
    // The change is signed and a share of the target: from 30 to 51 at a target of 60 is 0.35. A
    // negative previous rate means there was none, which inflates the result, so the first case
    // below checks for it.
    const float increase = (last - _fpsOnPreviousSnapshot) / target;
    Logger.Debug(fmt::format(
        "FpsToTarget: {},\nIncreaseInLastTry: {},\nFpsOnPreviousSnapshot: {},\nCurrentQualitySetting: {}",
        Text::FromFloat(ratio), Text::FromFloat(increase), Text::FromFloat(_fpsOnPreviousSnapshot), current));

    // This must come before the plain test for a reached target, which would settle at once. At a
    // target of 60, going from 35 to 58 gives 0.97 and a gain of 0.38, so quality may have been
    // cut too far.
    if (ratio > AmpleRatio && increase > BigGain && _fpsOnPreviousSnapshot >= 0) {
        Logger.Debug("Target FPS is reached. But There was too big difference try higher value");
        TryBetween(+1);
    } else if (ratio > ReachedRatio) {
        Logger.Debug("Target FPS is reached");
        SetFinalQualitySetting(current);
    } else if (std::abs(increase) < SmallChange) {
        // At a target of 60 this is a change of less than 3 frames a second, in either direction.
        Logger.Debug("Nothing changed on last try, stay! targetFrameRate:" + Text::FromFloat(last));
        SetFinalQualitySetting(current);
    } else if (increase < BigLoss) {
        Logger.Debug("Gone too bad, try lower value");
        TryBetween(-1);
    } else if (increase < -SmallChange) {
        Logger.Debug("Gone a little bad, go back and stay");
        SetQualitySetting(_previousQualitySetting);
        // Going back to a measured setting has settled it already.
        if (!_isTuningCompleted)
            SetFinalQualitySetting(_currentQualitySetting);
    } else {
        Logger.Debug("Got better");
        // The rate still falls short of the target, so the next try is at least one lower: at
        // setting 6, a calculated 8 becomes 5.
        SetQualitySetting(std::min(CalculateQualitySetting(last, target), current - 1));
    }
}

void OrvGmLiveTune::TryBetween(int step) {
    // From 8 down to 4 the next try is 6. Where rounding lands on the current setting, the step
    // moves it by one, so that the search goes on unless the clamp holds it at the end of the
    // range.
    const int middle = Math::RoundToInt(static_cast<float>(_previousQualitySetting + _currentQualitySetting) * 0.5f);
    SetQualitySetting(middle == _currentQualitySetting ? middle + step : middle);
}

void OrvGmLiveTune::SetQualitySetting(int qualitySetting) {
    int setting = Math::Clamp(qualitySetting, MinQuality, MaxQuality);
    // Staying is not a loop, though the setting may well have been measured. It is applied again
    // because the target rate may have changed.
    if (setting == _currentQualitySetting) {
        ApplyQualitySetting(setting);
        return;
    }

    const bool isLoop = _previousSamples.ContainsKey(setting);
    if (isLoop) {
        Logger.Debug("We are in a loop, choose best sample and continue");
        const auto best =
            std::ranges::max_element(_previousSamples, {}, [](const auto& sample) { return sample.second; });
        // Both values are taken from the best sample, so the final report names the rate measured
        // at that setting. With 24 at 8, 41 at 5 and 38 at 6, coming back to 8 picks 5 and 41.
        std::tie(setting, _fpsOnLastSnapshot) = *best;
        Logger.Debug(
            fmt::format("## BEST SAMPLE: QualitySetting: {}, FPS: {}", setting, Text::FromFloat(_fpsOnLastSnapshot)));
    }
    Logger.Debug(fmt::format("Set QualitySetting: {}", setting));
    _previousQualitySetting = std::exchange(_currentQualitySetting, setting);
    ApplyQualitySetting(setting);
    // This has to follow the applying, which sets the target rate again and would undo the final
    // one.
    if (isLoop)
        SetFinalQualitySetting(setting);
}

void OrvGmLiveTune::ApplyQualitySetting(int qualitySetting) {
    Time::SetTargetFrameRate(_targetFps);
    Time::SetVSyncCount(0);
    // Only the frame rate is set here; the quality itself is left to those who listen to this
    // event.
    QualitySettingsApplied.Raise(qualitySetting);
}

void OrvGmLiveTune::SetFinalQualitySetting(int qualitySetting) {
    _isTuningCompleted = true;
    Logger.Info(fmt::format("Best value for Quality Setting is: {}, best FPS available: {}", qualitySetting,
                            Text::FromFloat(_fpsOnLastSnapshot)));
    Preferences::SetInt(QualitySettingKey, qualitySetting);
    const int finalFps = Math::TruncateToInt(_fpsOnLastSnapshot);
    // From now on the game aims for the rate it was measured to reach: 41.7 becomes 41.
    Time::SetTargetFrameRate(finalFps);
    // Ending on the received setting keeps the source as it was.
    if (qualitySetting != _receivedQualitySetting)
        _source = LiveTuneSource::Runtime;
    CoroutineController::StartCoroutine(ReportPerformance(qualitySetting, _initialFps, finalFps));
    TuningCompleted.Raise(qualitySetting, finalFps, _source);
}

} // namespace Orvanta
