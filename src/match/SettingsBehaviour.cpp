/*
 * Copies the configured sizes and camera values into members and pushes them onto the current
 * pitch, its characters, its ball and the normal match camera. A later change of configuration
 * takes effect here with the next update call.
 */
#include "match/SettingsBehaviour.h"

#include "characters/CharacterBehaviour.h"
#include "data/GameConfig.h"
#include "match/BallBehaviour.h"
#include "match/GameFieldBehaviour.h"
#include "match/SceneController.h"
#include "match/cameras/CameraController.h"
#include "match/cameras/InGameCameraBehaviour.h"

namespace Game {
using namespace Engine;

void SettingsBehaviour::ReadScales() {
    const GameConfig& config = GameConfig::Instance();
    _playerScale = config.PlayerScale;
    _fieldScale = config.FieldScale;
    _ballScale = config.BallScale;
}

void SettingsBehaviour::UpdateScale() {
    ReadScales();
    GameFieldBehaviour& field = *SceneController::Instance()->CurrentGameField();
    field.SetScale(Vec3(_fieldScale));
    // The new scale replaces the old one, so repeated calls do not add up.
    for (const Ref<CharacterBehaviour>& character : field.Players())
        character->Owner().SetLocalScale(Vec3(_playerScale));
    field.Ball()->Owner().SetLocalScale(Vec3(_ballScale));
}

void SettingsBehaviour::UpdateCameraSettings() {
    const GameConfig& config = GameConfig::Instance();
    _camFov = config.InGameVCamFov;
    _camYOffset = config.InGameVCamFollowOffset;
    // Reaches just the normal camera now in use; the others in the list keep their lens and
    // height.
    CameraController::Instance()->NormalIngameCamera().SetLensAndHeight(_camFov, _camYOffset);
}

} // namespace Game
