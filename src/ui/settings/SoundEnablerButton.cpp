/*
 * Flips the player's stored sound setting and brings the icon and the master volume into line with
 * it. The setting is stored first, as ApplyVolume reads it back.
 */
#include "ui/settings/SoundEnablerButton.h"

#include "data/GameConfig.h"
#include "data/PlayerData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "match/GameBaseController.h"

namespace Game {
using namespace Engine;
using namespace Orvanta;

namespace {

void ApplyVolume() {
    Audio::Instance().SetMasterVolume(PlayerData::Instance().Sound() ? 1.0f : 0.0f);
}

} // namespace

void SoundEnablerButton::OnCreate() {
    SwitchButtonElement::OnCreate();
    ShowState(PlayerData::Instance().Sound());
    Icon->SetNativeSize();
    // The configuration is read only after initialisation. The button stays if either sounds or
    // music are enabled, and otherwise hides itself.
    GameBaseController::DoAfterInitialized(WhileAlive(this, [this] {
        if (GameConfig::Instance().SoundsEnabled || GameConfig::Instance().MusicEnabled)
            ApplyVolume();
        else
            Owner().SetActive(false);
    }));
}

void SoundEnablerButton::OnClick() {
    SwitchButtonElement::OnClick();
    PlayerData& player = PlayerData::Instance();
    player.SetSound(!player.Sound());
    SwapTo(player.Sound());
    ApplyVolume();
}

} // namespace Game
