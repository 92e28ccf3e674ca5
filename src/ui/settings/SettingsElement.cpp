/*
 * Opens and shuts a drawer of settings and carries out its buttons' clicks. Both directions run
 * through OnSettingsButtonClicked, which flips the state and starts the tweens; Shut calls it only
 * when the drawer is open, so repeated calls do no harm.
 */
#include "ui/settings/SettingsElement.h"

#include "data/PlayerData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTween.h"
#include "services/VibrationController.h"
#include "services/purchases/IapController.h"
#include "ui/navigation/Nav.h"

namespace Game {
using namespace Engine;
using namespace Orvanta;

namespace {

// Used both to open the popup and to recognise its close, which shuts the drawer.
constexpr const char* LanguagePopupType = "LanguagePopup";
constexpr float OpenSeconds = 0.15f;
constexpr float ShutSeconds = 0.25f;
constexpr float SlideSeconds = 0.2f;

} // namespace

void SettingsElement::OnStart() {
    ShowVibration();
    SettingsButton->Clicked.Subscribe(this, &SettingsElement::OnSettingsButtonClicked);
    VibrationButton->Clicked.Subscribe(this, &SettingsElement::OnVibrationButtonClicked);
    RestoreButton->Clicked.Subscribe(this, &SettingsElement::OnRestoreButtonClicked);
    LanguageButton->Clicked.Subscribe(this, &SettingsElement::OnLanguageButtonClicked);
    // The sound button disables itself at each click, and a player must be able to change their mind.
    if (SoundButton) {
        // The delay of 0 puts this off until after the click, so that the button's own disabling
        // does not come last.
        SoundButton->Clicked.Subscribe(
            this, [this] { Tween::Delay(this, 0, [this] { SoundButton->SetInteractable(true); }); });
    }
    Nav::Popup()->Closed.Subscribe(this, [this](const std::string& contentType) {
        if (contentType == LanguagePopupType)
            Shut();
    });
}

void SettingsElement::Shut() {
    if (_opened)
        OnSettingsButtonClicked();
}

void SettingsElement::OnSettingsButtonClicked() {
    // Prevents a second toggle while the drawer resizes. On opening, the buttons work again after
    // 0.15 seconds, though the items slide for 0.2; on shutting, the resize of 0.25 outlasts them.
    SetButtonsInteractable(false);
    _opened = !_opened;
    // Reads the state just flipped, and keeps the drawer's height.
    const Vec2 size{_opened ? OpenedWidth : ClosedWidth, Drawer->SizeDelta().y};
    UiTween::Resize(*Drawer, size, _opened ? OpenSeconds : ShutSeconds)
        .WithEase(Ease::Linear)
        .OnComplete(WhileAlive(this, [this] { SetButtonsInteractable(true); }));
    for (const SlidingItem& item : Items)
        UiTween::LocalMoveX(*item.Object, _opened ? item.OnPosX : OffPosX, SlideSeconds).WithEase(Ease::Linear);
}

void SettingsElement::SetButtonsInteractable(bool interactable) {
    for (const Ref<Button>& button : {SettingsButton, VibrationButton, RestoreButton, LanguageButton, SoundButton}) {
        if (button)
            button->SetInteractable(interactable);
    }
}

void SettingsElement::ShowVibration() {
    VibrationImage->SetPicture(PlayerData::Instance().Vibration() ? VibrationOnSprite : VibrationOffSprite);
}

void SettingsElement::OnVibrationButtonClicked() {
    PlayerData& player = PlayerData::Instance();
    player.SetVibration(!player.Vibration());
    ShowVibration();
    // Only switching on vibrates, which lets the player feel the new setting.
    if (player.Vibration())
        VibrationController::Vibrate(VibrationIntensity::Hard);
}

void SettingsElement::OnRestoreButtonClicked() {
    Orvanta::IapController::Instance().RestorePurchases();
}

void SettingsElement::OnLanguageButtonClicked() {
    // Open rather than Register, so the popup does not wait its turn and replaces an active one.
    Nav::Popup()->Open(LanguagePopupType, NavigationType::Stack);
}

} // namespace Game
