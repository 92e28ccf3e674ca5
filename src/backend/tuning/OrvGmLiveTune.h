#pragma once

#include "backend/OrvGmGameSettings.h"
#include "backend/tuning/OrvGmFpsSampler.h"
#include "engine/core/Event.h"
#include "framework/SerializableDictionary.h"

namespace Orvanta {

/// Finds the quality setting at which this device holds its frame rate, from measurements during the first matches.
/// A setting that has settled is stored and used at every later launch.
class OrvGmLiveTune : public Engine::Object {
public:
    /// Where the final setting came from: measured from scratch, given by the server, or other than the one received.
    enum class LiveTuneSource { None, Remote, Runtime };

    static constexpr int MinQuality = 1;
    static constexpr int MaxQuality = 10;

    Engine::Event<int> QualitySettingsApplied;
    Engine::Event<int, int, LiveTuneSource> TuningCompleted; ///< Once; the setting and the frames a second it gives.

    OrvGmLiveTune();

    /// Both the server's flag and the preference "LiveTuneEnabled" allow it.
    bool IsLiveTuneEnabled();
    bool IsTuningCompleted() const { return _isTuningCompleted; }
    int TargetFps() const { return _targetFps; }

    /// The full resolution, taken after the handshake; 0 while tuning is not enabled.
    int InitialWidth() const { return _initialResolution.x; }
    int InitialHeight() const { return _initialResolution.y; }

    /// Measures the frame rate for that many seconds, at the start of a match.
    void TakeSnapshot(int duration);

    /// Moves the setting by the last snapshot, at the end of a match.
    void ApplyResult();

    /// The setting that `averageFps` calls for: 10 at the target, 1 at none.
    static int CalculateQualitySetting(float averageFps, float targetFps);

private:
    void Start(const Engine::Json& parameters, const OrvGmGameSettings& gameSettings);
    void LoadConfig(const Engine::Json& parameters);
    bool ApplyLocalConfig();
    bool ApplyRemoteConfig(const Engine::Json& parameters);
    void ApplyConfig(int qualitySetting);

    bool CanBeTuned();
    void QuickTune();
    void OnQuickTuneSampled(float averageFps);
    void OnSnapshotSampled(float averageFps);
    void RecordSample(int qualitySetting, float averageFps);
    void Decide();

    /// Half way back to the previous setting; by `step` where that would be no move.
    void TryBetween(int step);
    void SetQualitySetting(int qualitySetting);
    void ApplyQualitySetting(int qualitySetting);
    void SetFinalQualitySetting(int qualitySetting);

    std::optional<bool> _isLiveTuneEnabled; ///< The local switch, once read.
    bool _isLiveTuneEnabledFromGameSettings = false;
    LiveTuneSource _source = LiveTuneSource::None;
    int _receivedQualitySetting = 0;
    bool _isTuningCompleted = false;
    int _targetFps = 60;
    Game::SerializableDictionary<int, float> _previousSamples; ///< The first measurement at each setting.
    OrvGmFpsSampler _fpsSampler;
    Engine::IVec2 _initialResolution;
    int _initialFps = -1; ///< These three are negative while unknown.
    float _fpsOnPreviousSnapshot = -1.0f;
    float _fpsOnLastSnapshot = -1.0f;
    bool _waitingForApplyResult = false;
    bool _isConfigApplied = false; ///< The starting setting came from the preference or the server.
    int _previousQualitySetting = MaxQuality;
    int _currentQualitySetting = MaxQuality;
};

} // namespace Orvanta
