#pragma once

#include "framework/SingletonBehaviour.h"

namespace Game {

/// Applies the configured sizes to the pitch and what is on it.
class SettingsBehaviour : public Orvanta::SingletonBehaviour<SettingsBehaviour> {
public:
    /// As last applied.
    float PlayerScale() const { return _playerScale; }
    float FieldScale() const { return _fieldScale; }
    float BallScale() const { return _ballScale; }

    /// For a pitch with its teams and its ball.
    void UpdateScale();

    /// Gives the normal match camera the configured lens and height.
    void UpdateCameraSettings();

    void OnStart() override { ReadScales(); }

private:
    void ReadScales();

    float _playerScale = 1.0f;
    float _fieldScale = 1.0f;
    float _ballScale = 1.0f;
    float _camFov = 0.0f;     ///< Degrees, as last given to the normal match camera.
    float _camYOffset = 0.0f; ///< Its height above the character, likewise.
};

} // namespace Game
